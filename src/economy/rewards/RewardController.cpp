/*
 * Holds the account's reward state and finds out what became of claims that failed or went
 * unanswered. Fetches are numbered, and MarkUnsure notes the latest number, which separates
 * readings begun before a failure from those begun after it. ReadAgainAfterClaim reads rewards and
 * balances at once and again after a wait, and SettleUnansweredClaim judges the claim by those
 * readings. Requests, timers and watches are tied to the account object, which ForgetAccount
 * replaces.
 */
#include "economy/rewards/RewardController.h"

#include "economy/inventory/InventoryController.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "foundation/helpers/ConversionFromString.h"
#include "foundation/net/InternetConnectionTester.h"
#include "services/Service.h"
#include "services/login/Login.h"

namespace KelvoPlugins::Rewards {

RewardController::RewardController() {
    const Login* login = Login::Events();
    connect(login, &Login::onAuthenticated, this, [this] { FetchRewards(); });
    connect(login, &Login::onAccountSwitched, this, &RewardController::ForgetAccount);
    connect(login, &Login::onLogout, this, [this](LogoutType type) {
        // Other kinds of logout keep the state and the account object.
        if (type == LogoutType::reloginNotAllowed)
            ForgetAccount();
    });
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this,
            &RewardController::ReadAgainIfUnsure);
    // A fetch of the balances that was under way when the claim failed may bring them from before it.
    connect(InventoryController::Events(), &InventoryController::OnUnlockedInventoryItemUpdated, this, [this] {
        if (_balancesUnsureAfter)
            ReadAgainIfUnsure();
    });
    // The login may have finished before this object existed, and its signal would then not come.
    if (Login::IsAuthenticated()) {
        Log::Info("Authenticated!!! So fetching rewards.");
        FetchRewards();
    }
}

RewardController* RewardController::Instance() {
    return &Service<RewardController>();
}

void RewardController::FetchRewards(Callback<Models::RewardResponseDto> onSuccess, ErrorCallback onFailure) {
    const int fetch = ++_latestFetch;
    // Counted rather than flagged, because fetches can overlap.
    ++_fetchesInFlight;
    emit onFetchingChanged();
    const auto keep = [this, onSuccess, fetch](const Models::RewardResponseDto& state) {
        --_fetchesInFlight;
        // If the mark was set at fetch 5, the reply to 5 was asked for too early and leaves the
        // doubt standing; the reply to 6 ends it.
        if (fetch > _unsureAfter)
            _rewardsUnsure = false;
        _fetchedReward = state;
        // Set before the signal, which carries only the state: a watching claim reads here which
        // fetch brought it.
        _arrivingFetch = fetch;
        emit onRewardsFetched(state);
        emit onFetchingChanged();
        onSuccess(state);
    };
    const auto fail = [this, onFailure](const RequestError& error) {
        --_fetchesInFlight;
        emit onFetchingChanged();
        onFailure(error);
    };
    RewardsApi::FetchAvailableRewards({Account(), keep}, {Account(), fail});
}

void RewardController::ClaimFreeCoins(Callback<bool> onDone, Callback<> onStillChecking) {
    const auto keep = [this, onDone](bool claimed, const QString& text) {
        // A claim reported as done whose text cannot be read counts as failed here, and the state
        // is read again to find out.
        const auto reply = claimed ? Json::Read<Models::FreeRewardClaimResponse>(text) : std::nullopt;
        if (reply && _fetchedReward)
            _fetchedReward->free = reply->data;
        if (!reply)
            ReadAgainAfterClaim();
        onDone(reply.has_value());
    };
    const auto settle = [this, onDone, onStillChecking] {
        onStillChecking();
        const auto isPaid = [](const Models::RewardResponseDto& state) { return SecondsUntil(state.free.next) > 0; };
        SettleUnansweredClaim(isPaid, onDone);
    };
    RewardsApi::ClaimFreeCoins({Account(), keep}, {Account(), settle});
}

void RewardController::SettleUnansweredClaim(ClaimCheck isCarriedOut, Callback<bool> onSettled) {
    // A child of the account object, so forgetting the account ends the watch, and onSettled is
    // then not called.
    auto* watch = new QObject(_account.get());
    const int firstReading = _latestFetch;
    // Fetches numbered above this one are late enough to show a claim as not carried out.
    const auto lateReading = std::make_shared<std::optional<int>>();
    // Shared, because the handler has to cut its own connection, which exists only after the
    // handler has been made.
    const auto watching = std::make_shared<QMetaObject::Connection>();
    const auto settle = [this, watch, watching, firstReading, lateReading, isCarriedOut,
                         onSettled](const Models::RewardResponseDto& state) {
        if (_arrivingFetch <= firstReading)
            return;
        const bool carriedOut = isCarriedOut(state);
        // A paid claim is believed from the first new reading, an unpaid one only from a late
        // reading. With firstReading 5, fetch 6 may settle it as paid; if it does not, and 6 is
        // the latest when the wait ends, fetch 7 settles it either way.
        if (!carriedOut && (!*lateReading || _arrivingFetch <= **lateReading))
            return;
        // deleteLater acts only once control is back in the event loop, so the connection is cut
        // first: a state arriving meanwhile must not settle the claim twice.
        disconnect(*watching);
        watch->deleteLater();
        onSettled(carriedOut);
        // Balances read while the claim was under way may not have it, and those that arrive while a fetch is under
        // way would not end what the success credits on the device: a fetch from now on does both.
        if (carriedOut)
            InventoryController::Events()->FetchPlayersInventory();
    };
    *watching = connect(this, &RewardController::onRewardsFetched, watch, settle);
    // Called after the connection is in place, so no reading is missed. With the watch as context,
    // the late step has nothing to set once the claim is settled.
    ReadAgainAfterClaim({watch, [this, lateReading] { *lateReading = _latestFetch; }});
}

void RewardController::ReadAgainAfterClaim(Callback<> beforeLateReading) {
    Log::Info("a claim failed: reading the rewards and balances again");
    MarkUnsure();
    ReadAgainIfUnsure();
    // A request held past the app's time limit may still be carried out after the first reading.
    Clock::After(lateRequestWait,
                 {Account(),
                  [this, beforeLateReading] {
                      // Has to run before the next fetch takes its number, or that fetch would not
                      // count as late.
                      beforeLateReading();
                      // Marked afresh, so that a fetch already under way counts as too early and a
                      // new one starts.
                      MarkUnsure();
                      ReadAgainIfUnsure();
                  }},
                 TimeBase::Real);
}

void RewardController::MarkUnsure() {
    _rewardsUnsure = true;
    _unsureAfter = _latestFetch;
    _balancesUnsureAfter = InventoryController::Events()->LatestFetch();
}

void RewardController::ReadAgainIfUnsure() {
    // The marks stay set, so a later call can still do the reading.
    if (!Login::IsAuthenticated() || Login::GetLoggedInType() == AccountType::offline)
        return;
    // With the mark at 6, a running fetch 7 is recent enough to wait for, but a running fetch 6 is
    // not, and another is started.
    const bool fetchAfterMark = IsFetching() && _latestFetch > _unsureAfter;
    if ((_rewardsUnsure || !IsRewardsAvailable()) && !fetchAfterMark)
        FetchRewards();
    InventoryController* inventory = InventoryController::Events();
    // Strictly above the mark: the fetch noted there began before the failure and may lack the
    // claim.
    if (_balancesUnsureAfter && inventory->FetchInForce() > *_balancesUnsureAfter)
        _balancesUnsureAfter.reset();
    // While the mark stands, the update of the balances leads back here, so they are asked for
    // until a recent enough fetch is in force.
    if (_balancesUnsureAfter)
        inventory->RefreshBalances();
}

void RewardController::ForgetAccount() {
    // Destroys the old object with the watches under it, before the signals below let listeners
    // start anything for the new one.
    _account = std::make_unique<QObject>();
    _fetchedReward.reset();
    // Replies tied to the old account no longer lower this count, so it is cleared by hand. The
    // fetch numbers run on, and stay unique.
    _fetchesInFlight = 0;
    _rewardsUnsure = false;
    _balancesUnsureAfter.reset();
    emit onRewardsCleared();
    emit onFetchingChanged();
}

double RewardController::SecondsUntil(const QString& next) {
    // Negative once the time has passed: 90 for a time 90 seconds ahead, -30 for one 30 seconds
    // ago.
    return double(Clock::Now().msecsTo(ConversionFromString::ToDate(next))) / 1000;
}

} // namespace KelvoPlugins::Rewards
