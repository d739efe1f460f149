#pragma once

#include "economy/rewards/RewardedAdRewardController.h"

namespace KelvoPlugins {

/// The door to the coins that a watched video pays. Before `Init` no video pays.
class RewardedAdReward : public QObject {
    Q_OBJECT
public:
    RewardedAdReward();
    ~RewardedAdReward() override;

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
    /// The claim got no answer: success or failure follows once the server has shown whether the video was paid.
    void onRewardedAdClaimUnanswered();
    /// For whoever wants to know that a video has closed; the video's own callbacks tell the claimer.
    void OnRewarededVideoClosed();

private:
    std::unique_ptr<Rewards::RewardedAds::RewardedAdRewardController> _controller;
};

} // namespace KelvoPlugins
