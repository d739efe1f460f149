#pragma once

#include "economy/rewards/RewardsApi.h"
#include "services/config/AllJsonDto.h"
#include "engine/time/Clock.h"

#include <QObject>

namespace KelvoPlugins::Rewards::RewardedAds {

/// Whether watching a video would be paid for now, and the claim after one. It checks again whenever the reward
/// state, the ad rule or the login changes, and when a pause between videos ends.
class RewardedAdRewardController : public QObject {
    Q_OBJECT
public:
    RewardedAdRewardController();

    /// The claim fails at once, without a request, while no video would be paid for. Without an answer from the
    /// server it first tells `onStillChecking`, and then succeeds or fails once the state read again shows whether the
    /// video was paid.
    void ClaimReward(Callback<Models::RewardAdsViewClaimedResponse> onRewardedAdRewardClaimed,
                     ErrorCallback onRewardedAdRewardClaimFailed, Callback<> onStillChecking = {});
    bool IsRewardedAdAvailable();
    bool IsRewardedAdViewUnderLimit();
    Models::RewardedAdRewardAmount GetRewardedAmount() const { return _rewardedAdRewardAmount; }
    void UpdateFromAllJson(const AllJsonDto& document);

signals:
    void onRewardedAdRewardAvailable();
    void onRewardedAdRewardNotAvailable();
    /// At every check while more videos have been paid today than the rule allows.
    void OnAdWatchLimitReached();

private:
    void AnnounceAvailability();

    Models::RewardedAdRewardAmount _rewardedAdRewardAmount;
    TimerHandle _nextCheck;
};

} // namespace KelvoPlugins::Rewards::RewardedAds
