/*
 * Starts from the rule that RemoteConfigManager holds and swaps it whenever a new one is
 * announced.
 */
#include "economy/ads/AdRuleController.h"

#include "tools/remote/RemoteConfigManager.h"

namespace KelvoPlugins::AdRuleController {

AdRuleController::AdRuleController() {
    const RemoteConfigManager* remote = RemoteConfigManager::GetInstance();
    _adRuleData = remote->adRuleData;
    _adRuleDownloaded = remote->isRemoteConfigReady;
    connect(remote, &RemoteConfigManager::onAdRuleUpdated, this, &AdRuleController::TakeRemoteRule);
}

void AdRuleController::TakeRemoteRule(const AdRulePtr& rule) {
    _adRuleData = rule;
    _adRuleDownloaded = true;
    // Sent after both fields are set, so a listener that asks back gets the new rule.
    emit onAdRuleUpdated(rule, true);
}

} // namespace KelvoPlugins::AdRuleController
