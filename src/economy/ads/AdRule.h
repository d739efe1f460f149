#pragma once

#include "tools/remote/AdRuleData.h"

#include <QObject>

namespace KelvoPlugins {

/// Shared by all who hold it, so that AdScript's limits on its times are seen everywhere.
using AdRulePtr = std::shared_ptr<CompleteAdRuleData>;

/// Holds the ad rule in force: the built-in one, until the remote configuration delivers another.
class AdRule : public QObject {
    Q_OBJECT
public:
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
    void TakeRemoteRule(const AdRulePtr& rule);

    AdRulePtr _adRuleData;
    bool _adRuleDownloaded = false;
};

} // namespace KelvoPlugins
