#pragma once

#include "economy/rewards/RewardsApi.h"

#include <QObject>

namespace KelvoPlugins::Rewards::Controllers {

/// The days of the daily streak, which of them can be collected, and its claim. The list is fetched again with every
/// reward state.
class DailyRewardController : public QObject {
    Q_OBJECT
public:
    DailyRewardController();

    /// Also fetches the reward state again, which brings the next day. Without an answer from the server it first
    /// tells `onStillChecking`, and then succeeds or fails once the state read again shows whether the day was paid.
    void ClaimReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed,
                     Callback<> onStillChecking = {});
    bool IsDailyRewardAvailable() const;
    /// Empty until they have arrived.
    const DailyRewards& GetDailyRewardedItems() const { return _dailyRewards; }
    /// The day that is collected next; 0 while that is unknown.
    int GetDailyRewardCollectionStreak() const;
    std::optional<Models::DailyRewardClaimStreakDto> GetDailyRewardStreakData() const;
    /// The last fetch of the days failed; the next reward state fetches them again.
    bool HaveDaysFailed() const { return _daysFailed; }

signals:
    /// Followed by one of the next two.
    void onDailyRewardsFetched(const KelvoPlugins::Rewards::DailyRewards& days);
    void onDailyRewardsAvailable(const KelvoPlugins::Models::DailyRewardDto& day);
    void onDailyRewardNotAvailable();
    void onDaysFailedChanged();

private:
    void FetchDays();
    void TakeDays(const DailyRewards& days);
    void SetDaysFailed(bool failed);

    DailyRewards _dailyRewards;
    bool _daysFailed = false;
};

} // namespace KelvoPlugins::Rewards::Controllers
