#include "economy/rewards/RewardedAdReward.h"

#include "economy/ads/AdRule.h"
#include "economy/rewards/RewardController.h"
#include "services/Service.h"
#include "services/config/AllJsonController.h"
#include "services/login/Login.h"

namespace KelvoPlugins {

using namespace Rewards;

namespace {

/// Null also while the player is offline.
const Models::AdsRewardDto* AdState() {
    const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
    return state && Login::IsAuthenticated() ? &state->ad : nullptr;
}

} // namespace

RewardedAdReward* RewardedAdReward::Events() {
    return &Service<RewardedAdReward>();
}

void RewardedAdReward::Init() {
    const auto announce = &RewardedAdReward::AnnounceAvailability;
    connect(RewardController::Instance(), &RewardController::onRewardsFetched, Events(), announce);
    connect(RewardController::Instance(), &RewardController::onRewardsCleared, Events(), announce);
    connect(Login::Events(), &Login::onLogout, Events(), announce);
    connect(AdRule::Events(), &AdRule::onAdRuleUpdated, Events(), announce);
}

void RewardedAdReward::AnnounceAvailability() {
    _nextCheck.Cancel();
    if (const double wait = AdState() ? RewardController::SecondsUntil(AdState()->next) : 0; wait > 0)
        _nextCheck = Clock::After(wait, {this, &RewardedAdReward::AnnounceAvailability}, TimeBase::Real);
    if (IsRewardedAdRewardAvailable())
        emit onRewardedAdRewardAvailable();
    else
        emit onRewardedAdRewardNotAvailable();
}

bool RewardedAdReward::IsRewardedAdRewardAvailable() {
    return AdState() && RewardController::SecondsUntil(AdState()->next) <= 0 && IsRewardedAdViewUnderLimit();
}

bool RewardedAdReward::IsRewardedAdViewUnderLimit() {
    if (!AdState())
        return false;
    const auto viewed = float(AdState()->today);
    const float limit = AdRule::GetMaximumRewardedAdViewed();
    if (viewed > limit)
        emit Events()->OnAdWatchLimitReached();
    return AdRule::IsAdRuleFetched() && viewed < limit;
}

Models::RewardedAdRewardAmount RewardedAdReward::GetRewardInfo() {
    const auto document = AllJsonController::GetFetchedAllJson();
    if (!document)
        return {};
    return {document->constants.ad_reward_item, document->constants.ad_reward_amount};
}

void RewardedAdReward::ClaimReward() {
    const ErrorCallback fail{Events(), &RewardedAdReward::onRewardedAdClaimFailed};
    if (!IsRewardedAdRewardAvailable()) {
        fail(DeviceError("rewarded ad not available"));
        return;
    }
    const auto keep = [](const Models::RewardAdsViewClaimedResponse& reply) {
        if (Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards())
            state->ad = reply.data;
        emit Events()->onRewardedAdClaimSuccess();
        Events()->AnnounceAvailability();
    };
    RewardsApi::ClaimRewardedAdReward({RewardController::Instance()->Account(), keep}, fail);
}

} // namespace KelvoPlugins
