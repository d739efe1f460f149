#pragma once

#include "economy/rewards/RewardsApi.h"

#include <QObject>

namespace KelvoPlugins {

/// The days of the daily streak, which of them can be collected, and its claim.
class DailyReward : public QObject {
    Q_OBJECT
public:
    static DailyReward* Events();
    static void Initialize();

    static void ClaimReward(Callback<Models::DailyRewardClaimResponse> onSuccess = {}, ErrorCallback onFailed = {});
    static bool IsDailyRewardAvailable();
    /// Empty until they have arrived.
    static const Rewards::DailyRewards& GetDailyRewardItems() { return Events()->_dailyRewards; }
    /// The day that is collected next; 0 while that is unknown.
    static int GetDailyRewardCollectionStreak();
    static std::optional<Models::DailyRewardClaimStreakDto> GetDailyRewardStreakData();

signals:
    /// Followed by one of the next two.
    void onDailyRewardsFetched(const KelvoPlugins::Rewards::DailyRewards& days);
    void onDailyRewardsAvailable(const KelvoPlugins::Models::DailyRewardDto& day);
    void onDailyRewardNotAvailable();
    void onDailyRewardClaimed();

private:
    void FetchDays();
    void TakeDays(const Rewards::DailyRewards& days);

    Rewards::DailyRewards _dailyRewards;
};

} // namespace KelvoPlugins
