#include "economy/ads/AdRule.h"

#include "services/Service.h"
#include "tools/remote/RemoteConfigManager.h"

namespace KelvoPlugins {

AdRule* AdRule::Events() {
    return &Service<AdRule>();
}

void AdRule::Init() {
    AdRule* self = Events();
    if (self->_adRuleData)
        return;
    const RemoteConfigManager* remote = RemoteConfigManager::GetInstance();
    self->_adRuleData = remote->adRuleData;
    self->_adRuleDownloaded = remote->isRemoteConfigReady;
    connect(remote, &RemoteConfigManager::onAdRuleUpdated, self, &AdRule::TakeRemoteRule);
}

AdRulePtr AdRule::GetAdRule() {
    return Events()->_adRuleData ? Events()->_adRuleData : std::make_shared<CompleteAdRuleData>();
}

bool AdRule::IsAdRuleFetched() {
    return Events()->_adRuleDownloaded;
}

float AdRule::GetMaximumRewardedAdViewed() {
    return float(GetAdRule()->dailyRewardAdLimit);
}

void AdRule::TakeRemoteRule(const AdRulePtr& rule) {
    _adRuleData = rule;
    _adRuleDownloaded = true;
    emit onAdRuleUpdated(rule, true);
}

} // namespace KelvoPlugins
