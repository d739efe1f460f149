#pragma once

#include "economy/ads/AdRuleController.h"

namespace KelvoPlugins {

/// The door to the ad rule in force.
class AdRule : public QObject {
    Q_OBJECT
public:
    AdRule();
    ~AdRule() override;

    static AdRule* Events();
    static void Init();

    /// Before `Init`, an empty rule, under which nothing shows.
    static AdRulePtr GetAdRule();
    static bool IsAdRuleFetched();
    /// How many videos may pay a reward in one day.
    static float GetMaximumRewardedAdViewed();

signals:
    void onAdRuleUpdated(const KelvoPlugins::AdRulePtr& rule, bool fromServer);

private:
    std::unique_ptr<AdRuleController::AdRuleController> _adRuleController;
};

} // namespace KelvoPlugins
