#pragma once

#include "economy/rewards/RewardsApi.h"
#include "engine/time/Clock.h"

#include <QObject>

namespace KelvoPlugins {

/// Whether watching a video would be paid for now, and the claim after one.
class RewardedAdReward : public QObject {
    Q_OBJECT
public:
    static RewardedAdReward* Events();
    static void Init();

    static bool IsRewardedAdRewardAvailable();
    static bool IsRewardedAdViewUnderLimit();
    static Models::RewardedAdRewardAmount GetRewardInfo();
    static void ClaimReward();

signals:
    void onRewardedAdRewardAvailable();
    void onRewardedAdRewardNotAvailable();
    /// At every check while more videos have been paid today than the rule allows.
    void OnAdWatchLimitReached();
    void onRewardedAdClaimSuccess();
    void onRewardedAdClaimFailed(const KelvoPlugins::RequestError& error);

private:
    void AnnounceAvailability();

    TimerHandle _nextCheck;
};

} // namespace KelvoPlugins
