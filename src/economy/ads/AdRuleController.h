#pragma once

#include "tools/remote/AdRuleData.h"

#include <QObject>

namespace KelvoPlugins {

/// Shared by all who hold it, so that AdScript's limits on its times are seen everywhere.
using AdRulePtr = std::shared_ptr<CompleteAdRuleData>;

namespace AdRuleController {

/// Holds the ad rule in force: the built-in one, until the remote configuration delivers another.
class AdRuleController : public QObject {
    Q_OBJECT
public:
    /// Takes the rule that the remote configuration holds now, and follows it from then on.
    AdRuleController();

    AdRulePtr GetAdRule() const { return _adRuleData; }
    bool IsAdRuleFetched() const { return _adRuleDownloaded; }
    /// How many videos may pay a reward in one day.
    float GetMaximumDailyRewardedAd() const { return _adRuleData ? float(_adRuleData->dailyRewardAdLimit) : 0; }

signals:
    void onAdRuleUpdated(const KelvoPlugins::AdRulePtr& rule, bool fromServer);

private:
    void TakeRemoteRule(const AdRulePtr& rule);

    AdRulePtr _adRuleData;
    bool _adRuleDownloaded = false;
};

} // namespace AdRuleController
} // namespace KelvoPlugins
