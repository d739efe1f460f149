/*
 * Decides whether a watched video would be paid now, and carries out the claim for it. The
 * decision is worked out at each call from the ad part of the shared reward state, the login and
 * the ad rule; only the reward amount and one timer are held here. A change in those sources, or
 * the end of a pause, leads to AnnounceAvailability, which emits one of two signals. A claim
 * writes the server's new ad state into the shared state, asks for a new reading after a failure,
 * or waits for the reading that settles an unanswered request.
 */
#include "economy/rewards/RewardedAdRewardController.h"

#include "economy/ads/AdRule.h"
#include "economy/rewards/RewardController.h"
#include "services/config/AllJsonController.h"
#include "services/login/Login.h"

namespace KelvoPlugins::Rewards::RewardedAds {
namespace {

/// Null also while the player is offline.
const Models::AdsRewardDto* AdState() {
    const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
    // The pointer leads into the state that RewardController holds, so callers ask for it again
    // each time instead of storing it.
    return state && Login::IsAuthenticated() ? &state->ad : nullptr;
}

} // namespace

RewardedAdRewardController::RewardedAdRewardController() {
    const auto refill = [this] {
        if (const auto document = AllJsonController::GetFetchedAllJson())
            UpdateFromAllJson(*document);
    };
    // The document may have been fetched before this object connects to its signal, so the amount
    // is read once here as well.
    refill();
    const auto announce = &RewardedAdRewardController::AnnounceAvailability;
    connect(RewardController::Instance(), &RewardController::onRewardsFetched, this, announce);
    connect(RewardController::Instance(), &RewardController::onRewardsCleared, this, announce);
    connect(Login::Events(), &Login::onLogout, this, announce);
    connect(Login::Events(), &Login::onAuthenticated, this, refill);
    connect(AllJsonController::Events(), &AllJsonController::onAllJsonUpdated, this,
            &RewardedAdRewardController::UpdateFromAllJson);
    connect(AdRule::Events(), &AdRule::onAdRuleUpdated, this, announce);
}

void RewardedAdRewardController::UpdateFromAllJson(const AllJsonDto& document) {
    _rewardedAdRewardAmount = {document.constants.ad_reward_item, document.constants.ad_reward_amount};
}

void RewardedAdRewardController::AnnounceAvailability() {
    // The earlier check is dropped first, so one timer at most is pending however often the
    // sources change.
    _nextCheck.Cancel();
    // With the next video 30 seconds ahead, this method runs again after 30 seconds of real time.
    // Without a state, or with a time that is empty or past, no timer is set.
    if (const double wait = AdState() ? RewardController::SecondsUntil(AdState()->next) : 0; wait > 0)
        _nextCheck = Clock::After(wait, {this, &RewardedAdRewardController::AnnounceAvailability}, TimeBase::Real);
    if (IsRewardedAdAvailable())
        emit onRewardedAdRewardAvailable();
    else
        emit onRewardedAdRewardNotAvailable();
}

bool RewardedAdRewardController::IsRewardedAdAvailable() {
    // The limit is tested last, and that test can emit OnAdWatchLimitReached; during a pause the
    // evaluation stops before it, so the signal is not emitted from here.
    return AdState() && RewardController::SecondsUntil(AdState()->next) <= 0 && IsRewardedAdViewUnderLimit();
}

bool RewardedAdRewardController::IsRewardedAdViewUnderLimit() {
    if (!AdState())
        return false;
    const auto viewed = float(AdState()->today);
    const float limit = AdRule::GetMaximumRewardedAdViewed();
    // With a limit of 5, a count of 4 is under it, 5 is refused without a signal, and 6 is refused
    // with one. Until the ad rule has been fetched the answer is false whatever the counts are.
    if (viewed > limit)
        emit OnAdWatchLimitReached();
    return AdRule::IsAdRuleFetched() && viewed < limit;
}

void RewardedAdRewardController::ClaimReward(Callback<Models::RewardAdsViewClaimedResponse> onRewardedAdRewardClaimed,
                                             ErrorCallback onRewardedAdRewardClaimFailed, Callback<> onStillChecking) {
    if (!IsRewardedAdAvailable()) {
        onRewardedAdRewardClaimFailed(DeviceError("rewarded ad not available"));
        return;
    }
    const auto keep = [this, onRewardedAdRewardClaimed](const Models::RewardAdsViewClaimedResponse& reply) {
        // The ad part is replaced before the caller is told, so a caller that asks about
        // availability inside its callback already sees the new pause and count.
        if (Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards())
            state->ad = reply.data;
        onRewardedAdRewardClaimed(reply);
        AnnounceAvailability();
    };
    const auto fail = [onRewardedAdRewardClaimFailed](const RequestError& error) {
        RewardController::Instance()->ReadAgainAfterClaim();
        onRewardedAdRewardClaimFailed(error);
    };
    const auto settle = [this, onRewardedAdRewardClaimed, onRewardedAdRewardClaimFailed, onStillChecking] {
        onStillChecking();
        // The claim was sent only because no pause was running, so a pause in the state read again
        // shows that this video was paid. If that state puts the next video 60 seconds ahead, the
        // claim counts as carried out.
        const auto isPaid = [](const Models::RewardResponseDto& state) {
            return RewardController::SecondsUntil(state.ad.next) > 0;
        };
        const auto tell = [this, onRewardedAdRewardClaimed, onRewardedAdRewardClaimFailed](bool paid) {
            const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
            if (paid && state) {
                // The reply that never came is rebuilt from the state just read, so the caller's
                // success callback works the same way on both paths.
                onRewardedAdRewardClaimed({.message = {}, .data = state->ad});
                AnnounceAvailability();
            } else {
                onRewardedAdRewardClaimFailed(DeviceError("rewarded ad was not claimed"));
            }
        };
        RewardController::Instance()->SettleUnansweredClaim(isPaid, {this, tell});
    };
    // Replies are tied to the account object, so one that arrives after the player has changed is
    // dropped and cannot be written into the next player's state.
    const QObject* account = RewardController::Instance()->Account();
    RewardsApi::ClaimRewardedAdReward({account, keep}, {account, fail}, {account, settle});
}

} // namespace KelvoPlugins::Rewards::RewardedAds
