/*
 * Turns the server's time for the next free coins into a due reward or a running countdown, and
 * claims the coins. Fetched or cleared rewards and a returning connection all lead to
 * GetAndStartTime, which chooses between unknown, due and counting down. CountDown ends in
 * OnTimerUp, which makes the reward due; a paid claim leads back to GetAndStartTime for the next
 * wait.
 */
#include "screens/rewards/FreeCoinsUI.h"

#include "economy/currency/Currency.h"
#include "economy/rewards/RewardController.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "screens/menu/UIManager.h"
#include "screens/rewards/RewardHandler.h"
#include "services/config/AllJsonController.h"

#include <QTime>

using namespace KelvoPlugins;
using Rewards::RewardController;

namespace {

constexpr qint64 secondsPerDay = 24 * 3600;

} // namespace

void FreeCoinsUI::OnStart() {
    if (UIManager* menu = UIManager::instance())
        connect(this, &FreeCoinsUI::FreeCoinAvailable, menu, &UIManager::SetShopNotification);
    RewardController* rewards = RewardController::Instance();
    connect(rewards, &RewardController::onRewardsFetched, this, &FreeCoinsUI::GetAndStartTime);
    // A claim without an answer leaves _isClaiming set, so clearing the reward state has to end
    // that wait too.
    connect(rewards, &RewardController::onRewardsCleared, this, [this] {
        _isClaiming = false;
        GetAndStartTime();
    });
    connect(rewards, &RewardController::onFetchingChanged, this, &FreeCoinsUI::changed);
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this,
            &FreeCoinsUI::OnInternetAvailable);
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        rewards->FetchRewards();
    GetAndStartTime();
}

void FreeCoinsUI::OnInternetAvailable() {
    RewardController::Instance()->ReadAgainIfUnsure();
    GetAndStartTime();
}

bool FreeCoinsUI::IsKnown() {
    return RewardController::Instance()->IsRewardsAvailable();
}

// A fetch counts as busy only while nothing is known; refreshing a known state leaves the card
// usable.
bool FreeCoinsUI::IsBusy() const {
    return _isClaiming || (!IsKnown() && RewardController::Instance()->IsFetching());
}

int FreeCoinsUI::Amount() {
    const auto document = AllJsonController::GetFetchedAllJson();
    return document ? document->constants.free_coins : 0;
}

// The 0 for a missing state would read as due, so GetAndStartTime checks IsKnown first.
double FreeCoinsUI::GetRemainingTime() {
    const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
    return state ? CalculateRemainingTime(state->free.next) : 0;
}

double FreeCoinsUI::CalculateRemainingTime(const QString& date) {
    return RewardController::SecondsUntil(date);
}

void FreeCoinsUI::GetAndStartTime() {
    // Each call starts afresh, so an earlier countdown must not go on beside the new one.
    _countdown.Stop();
    // Nothing is shown as due or as counting down until the server has said which it is.
    if (!IsKnown()) {
        timerText.clear();
        if (std::exchange(isRewardAvailable, false))
            emit FreeCoinAvailable(false);
        emit changed();
        return;
    }
    if (GetRemainingTime() <= 0) {
        OnTimerUp();
        return;
    }
    if (std::exchange(isRewardAvailable, false))
        emit FreeCoinAvailable(false);
    emit FreeCoinNotAvailabe(float(GetRemainingTime()));
    // A fixed end keeps late wake-ups from adding up: 90 seconds left at time 1000 gives 1090,
    // however long the single waits take.
    _end = Clock::RealTime() + GetRemainingTime();
    _countdown = StartRoutine(CountDown());
}

void FreeCoinsUI::SetShown(bool shown) {
    if (std::exchange(_shown, shown) == shown)
        return;
    if (shown)
        RewardController::Instance()->ReadAgainIfUnsure();
    if (!_countdown.IsRunning())
        return;
    // A hidden countdown sleeps through to the end and would not notice being shown, so it is
    // started again; _end is kept.
    _countdown.Stop();
    _countdown = StartRoutine(CountDown());
}

// Shown, it wakes each second, or sooner for the last part: with 0.4 seconds left it waits 0.4.
Routine FreeCoinsUI::CountDown() {
    while (Clock::RealTime() < _end) {
        const double left = _end - Clock::RealTime();
        if (!_shown) {
            co_await RealSeconds(left);
            continue;
        }
        timerText = DisplayTime(left);
        emit changed();
        co_await RealSeconds(std::min(1.0, left));
    }
    // If the state was cleared during the wait, nothing may be shown as due.
    if (RewardController::Instance()->IsRewardsAvailable())
        OnTimerUp();
}

QString FreeCoinsUI::DisplayTime(double seconds) {
    // 0.4 seconds gives 00:00:01. 90000 seconds becomes 90001, which is one day and 3601 seconds:
    // 1.01:00:01. The days are split off because QTime wraps at 24 hours.
    const auto whole = qint64(seconds + 1);
    const QString days = whole >= secondsPerDay ? QString::number(whole / secondsPerDay) + "." : QString();
    return days + QTime(0, 0).addSecs(int(whole % secondsPerDay)).toString("HH:mm:ss");
}

void FreeCoinsUI::OnTimerUp() {
    // Set before the signals, as listeners such as DailyRewardUIController read it back through
    // IsRewardAvailable.
    isRewardAvailable = true;
    timerText.clear();
    emit changed();
    emit FreeCoinAvailable(true);
}

void FreeCoinsUI::CollectReward() {
    if (_isClaiming)
        return;
    if (!IsKnown()) {
        RewardController::Instance()->ReadAgainIfUnsure();
        if (!RewardController::Instance()->IsFetching())
            DialougeManager::ShowToastDialog("No internet connection");
    } else if (isRewardAvailable) {
        _isClaiming = true;
        emit changed();
        // Without an answer the claim may still have been paid: the card waits for the server to show which.
        RewardController::Instance()->ClaimFreeCoins(
            {this, &FreeCoinsUI::HandleClaim},
            {this, [] { DialougeManager::ShowToastDialog("Still checking with the server"); }});
    } else {
        DialougeManager::ShowToastDialog("Can't collect reward now");
    }
}

// A refused claim leaves isRewardAvailable as it was, so the player can try again.
void FreeCoinsUI::HandleClaim(bool paid) {
    _isClaiming = false;
    emit changed();
    if (!paid) {
        DialougeManager::ShowToastDialog("Can't collect reward now");
        return;
    }
    RewardHandler::Instance()->GenerateReward(CurrencyConstants::COINS_KEY, Amount(),
                                              LocalCredit::ForPaymentJustMade());
    GetAndStartTime();
}
