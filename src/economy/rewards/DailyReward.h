#pragma once

#include "economy/rewards/DailyRewardController.h"

namespace KelvoPlugins {

/// The door to the daily streak. Before `Initialize` nothing is due.
class DailyReward : public QObject {
    Q_OBJECT
public:
    DailyReward();
    ~DailyReward() override;

    static DailyReward* Events();
    static void Initialize();

    /// Without an answer from the server it first tells `onStillChecking`, and then succeeds or fails once the server
    /// has shown whether the day was paid.
    static void ClaimReward(Callback<Models::DailyRewardClaimResponse> onSuccess = {}, ErrorCallback onFailed = {},
                            Callback<> onStillChecking = {});
    static bool IsDailyRewardAvailable();
    /// Empty until they have arrived.
    static const Rewards::DailyRewards& GetDailyRewardItems();
    /// The day that is collected next; 0 while that is unknown.
    static int GetDailyRewardCollectionStreak();
    static std::optional<Models::DailyRewardClaimStreakDto> GetDailyRewardStreakData();
    /// The days could not be fetched; the next reward state fetches them again.
    static bool HaveDaysFailed();

signals:
    /// Followed by one of the next two.
    void onDailyRewardsFetched(const KelvoPlugins::Rewards::DailyRewards& days);
    void onDailyRewardsAvailable(const KelvoPlugins::Models::DailyRewardDto& day);
    void onDailyRewardNotAvailable();
    void onDailyRewardClaimed();
    void onDaysFailedChanged();

private:
    std::unique_ptr<Rewards::Controllers::DailyRewardController> _controller;
};

} // namespace KelvoPlugins
