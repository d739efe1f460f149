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

constexpr double waitWhileUnknown = 12000;
constexpr qint64 secondsPerDay = 24 * 3600;

} // namespace

void FreeCoinsUI::OnStart() {
    if (UIManager* menu = UIManager::instance())
        connect(this, &FreeCoinsUI::FreeCoinAvailable, menu, &UIManager::SetShopNotification);
    RewardController* rewards = RewardController::Instance();
    connect(rewards, &RewardController::onRewardsFetched, this, &FreeCoinsUI::GetAndStartTime);
    connect(rewards, &RewardController::onRewardsCleared, this, [this] {
        _isClaiming = false;
        GetAndStartTime();
    });
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this,
            &FreeCoinsUI::OnInternetAvailable);
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        rewards->FetchRewards();
    GetAndStartTime();
}

void FreeCoinsUI::OnInternetAvailable() {
    if (!RewardController::Instance()->IsRewardsAvailable())
        RewardController::Instance()->FetchRewards();
    GetAndStartTime();
}

int FreeCoinsUI::Amount() {
    const auto document = AllJsonController::GetFetchedAllJson();
    return document ? document->constants.free_coins : 0;
}

double FreeCoinsUI::GetRemainingTime() {
    const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
    return state ? CalculateRemainingTime(state->free.next) : waitWhileUnknown;
}

double FreeCoinsUI::CalculateRemainingTime(const QString& date) {
    return RewardController::SecondsUntil(date);
}

void FreeCoinsUI::GetAndStartTime() {
    _countdown.Stop();
    if (GetRemainingTime() <= 0) {
        OnTimerUp();
        return;
    }
    if (std::exchange(isRewardAvailable, false))
        emit FreeCoinAvailable(false);
    emit FreeCoinNotAvailabe(float(GetRemainingTime()));
    _end = Clock::RealTime() + GetRemainingTime();
    _countdown = StartRoutine(CountDown());
}

void FreeCoinsUI::SetShown(bool shown) {
    if (std::exchange(_shown, shown) == shown || !_countdown.IsRunning())
        return;
    _countdown.Stop();
    _countdown = StartRoutine(CountDown());
}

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
    if (RewardController::Instance()->IsRewardsAvailable())
        OnTimerUp();
}

QString FreeCoinsUI::DisplayTime(double seconds) {
    const auto whole = qint64(seconds + 1);
    const QString days = whole >= secondsPerDay ? QString::number(whole / secondsPerDay) + "." : QString();
    return days + QTime(0, 0).addSecs(int(whole % secondsPerDay)).toString("HH:mm:ss");
}

void FreeCoinsUI::OnTimerUp() {
    isRewardAvailable = true;
    timerText.clear();
    emit changed();
    emit FreeCoinAvailable(true);
}

void FreeCoinsUI::CollectReward() {
    if (std::exchange(_isClaiming, true))
        return;
    if (isRewardAvailable)
        RewardController::Instance()->ClaimFreeCoins({this, &FreeCoinsUI::HandleClaim});
    else
        HandleClaim(false);
}

void FreeCoinsUI::HandleClaim(bool paid) {
    _isClaiming = false;
    if (!paid) {
        DialougeManager::ShowToastDialog("Can't collect reward now");
        return;
    }
    RewardHandler::Instance()->GenerateReward(CurrencyConstants::COINS_KEY, Amount(),
                                              LocalCredit::ForPaymentJustMade());
    GetAndStartTime();
}
