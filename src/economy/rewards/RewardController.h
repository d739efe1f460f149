#pragma once

#include "economy/rewards/RewardsApi.h"

#include <QObject>

namespace KelvoPlugins::Rewards {

/// Holds where the player stands with each kind of reward. It is fetched at every authentication.
class RewardController : public QObject {
    Q_OBJECT
public:
    RewardController();
    static RewardController* Instance();

    void FetchRewards(Callback<Models::RewardResponseDto> onSuccess = {}, ErrorCallback onFailure = {});
    /// Null until a state has arrived for this account. A claim writes its reply into it.
    Models::RewardResponseDto* GetAvailableRewards() { return _fetchedReward ? &*_fetchedReward : nullptr; }
    bool IsRewardsAvailable() const { return _fetchedReward.has_value(); }

    /// Answers with whether the coins were paid.
    void ClaimFreeCoins(Callback<bool> onDone);

    /// The receiver for replies that must be dropped when the player changes.
    const QObject* Account() const { return _account.get(); }
    /// From now to a `next` text; not above 0 for one that is empty or unreadable.
    static double SecondsUntil(const QString& next);

signals:
    void onRewardsFetched(const KelvoPlugins::Models::RewardResponseDto& state);
    void onRewardsCleared();

private:
    void ForgetAccount();

    std::optional<Models::RewardResponseDto> _fetchedReward;
    std::unique_ptr<QObject> _account = std::make_unique<QObject>();
};

} // namespace KelvoPlugins::Rewards
