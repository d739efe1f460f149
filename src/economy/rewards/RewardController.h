#pragma once

#include "economy/rewards/RewardsApi.h"

#include <QObject>

namespace KelvoPlugins::Rewards {

/// Holds where the player stands with each kind of reward. It is fetched at every authentication.
///
/// A claim that failed may still have been carried out: its reply was lost, it came too late, or the server says the
/// reward was claimed already. The app then reads the reward state and the balances again instead of guessing: at
/// once, once more when a late request has had time to land, and whenever the network returns or a reward screen
/// opens, until those readings have arrived. A claim that got no answer at all is told neither as paid nor as
/// refused until those readings show which it was.
class RewardController : public QObject {
    Q_OBJECT
public:
    RewardController();
    static RewardController* Instance();

    void FetchRewards(Callback<Models::RewardResponseDto> onSuccess = {}, ErrorCallback onFailure = {});
    /// Null until a state has arrived for this account. A claim writes its reply into it.
    Models::RewardResponseDto* GetAvailableRewards() { return _fetchedReward ? &*_fetchedReward : nullptr; }
    bool IsRewardsAvailable() const { return _fetchedReward.has_value(); }
    /// A fetch of the state is under way.
    bool IsFetching() const { return _fetchesInFlight > 0; }

    /// Answers with whether the coins were paid. Without an answer from the server it first tells `onStillChecking`,
    /// and answers once the state read again shows whether they were.
    void ClaimFreeCoins(Callback<bool> onDone, Callback<> onStillChecking = {});

    /// Tells whether a state shows the claim carried out.
    using ClaimCheck = std::function<bool(const Models::RewardResponseDto& state)>;
    /// For a claim that was sent and got no answer: the state is read again until it shows whether the claim was
    /// carried out, and `onSettled` is told so once. A reading that shows it not carried out counts only once a late
    /// request has had time to land. Nothing is told when the player changes first.
    void SettleUnansweredClaim(ClaimCheck isCarriedOut, Callback<bool> onSettled);

    /// For a claim that was sent and failed: what it did is read from the server again.
    void ReadAgainAfterClaim(Callback<> beforeLateReading = {});
    /// Reads what a failed claim left uncertain, or a state that never arrived, unless that is under way already.
    void ReadAgainIfUnsure();

    /// The receiver for replies that must be dropped when the player changes.
    const QObject* Account() const { return _account.get(); }
    /// From now to a `next` text; not above 0 for one that is empty or unreadable.
    static double SecondsUntil(const QString& next);

    /// After this, a request that the server held past the app's time limit has been carried out, if ever.
    static constexpr double lateRequestWait = 12;

signals:
    void onRewardsFetched(const KelvoPlugins::Models::RewardResponseDto& state);
    void onRewardsCleared();
    /// A fetch of the state started or ended.
    void onFetchingChanged();

private:
    void ForgetAccount();
    void MarkUnsure();

    std::optional<Models::RewardResponseDto> _fetchedReward;
    std::unique_ptr<QObject> _account = std::make_unique<QObject>();
    int _fetchesInFlight = 0;
    /// The number of the fetch whose state is being announced.
    int _arrivingFetch = 0;
    /// Fetches of the state are numbered; one numbered above `_unsureAfter` settles a failed claim.
    int _latestFetch = 0;
    int _unsureAfter = -1;
    bool _rewardsUnsure = false;
    /// The balances that count are those of a fetch after this one.
    std::optional<int> _balancesUnsureAfter;
};

} // namespace KelvoPlugins::Rewards
