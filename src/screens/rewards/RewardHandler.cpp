/*
 * Gathers rewards behind one popup and credits them once the player collects. GenerateReward with
 * a currency and GenerateIAPReward both end in Add, which fills the view, queues the reward in
 * _uncollected and opens the popup; OnCollected then works off the whole queue. The onboarding
 * reward is tracked by _showsOnBoardingReward instead, so that it can be handed back if this
 * object goes first.
 */
#include "screens/rewards/RewardHandler.h"

#include "board/saves/GameWinLoseInfo.h"
#include "board/saves/OnBoardingChecker.h"
#include "economy/currency/Currency.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/panels/TweenPanelManager.h"
#include "services/pictures/ImageHandler.h"

using namespace KelvoPlugins;

RewardHandler* RewardHandler::Instance() {
    return FindInstance<RewardHandler>();
}

void RewardHandler::OnStart() {
    const OnBoardingChecker* onBoarding = OnBoardingChecker::ExistingInstance();
    if (!onBoarding)
        return;
    connect(onBoarding, &OnBoardingChecker::OnProvideOnBoardingReward, this,
            qOverload<>(&RewardHandler::GenerateReward));
    // Provided while no menu was there, or in one that went before the popup's turn came.
    if (onBoarding->IsRewardWaiting())
        GenerateReward();
}

// Rewards still on show are credited here so that they are not lost with the popup; their
// onCollected callbacks are not run.
void RewardHandler::OnDestroy() {
    for (const Uncollected& reward : _uncollected)
        reward.credit.AddShortly(reward.currency, reward.amount);
    if (OnBoardingChecker* onBoarding = OnBoardingChecker::ExistingInstance(); onBoarding && _showsOnBoardingReward)
        onBoarding->ReturnOnBoardingReward();
}

void RewardHandler::GenerateReward() {
    // It comes by itself, so it waits for any window that is open.
    TweenPanelManager::InTurn({this, [this] {
                                   // The reward is taken only when the turn comes. If this object
                                   // goes before that, it stays with OnBoardingChecker, and the
                                   // next OnStart finds it waiting.
                                   OnBoardingChecker* onBoarding = OnBoardingChecker::ExistingInstance();
                                   if (!onBoarding || !onBoarding->TakeOnBoardingReward())
                                       return;
                                   const QString& coin = CurrencyConstants::COINS_KEY;
                                   if (!Currency::IsBalanceKnown(coin) ||
                                       !InternetConnectionTester::IsInternetConnectionAvailable())
                                       return;
                                   GenerateOnBoardReward(coin, Currency::GetCurrency(coin));
                                   _showsOnBoardingReward = true;
                               }});
}

void RewardHandler::GenerateReward(const QString& currency, int value, LocalCredit credit, Callback<> onCollected) {
    Add({}, {currency, value, credit, onCollected});
}

void RewardHandler::GenerateIAPReward(const Models::RewardDto& reward, LocalCredit credit, Callback<> onCollected) {
    const Models::InventoryDto& item = reward.inventory_item;
    // Only a picture that is at hand is used; the popup does not change once it is up.
    const Future<Sprite> picture = item.image.file_url.isEmpty()
                                       ? Future<Sprite>::Resolved({})
                                       : ImageHandler::GetInstance()->DownloadImageFromURL(item.image.file_url);
    Add(picture.IsReady() ? picture.Result() : Sprite(),
        {item.identifier, reward.amount, item.IsCurrency() ? credit : LocalCredit(), onCollected});
}

// A day with three rewards comes through here three times, but one OnCollected credits all three.
void RewardHandler::Add(const QUrl& picture, const Uncollected& reward) {
    Log::Info("Currency is " + reward.currency);
    rewardView->SetData(picture, {reward.currency, float(reward.amount)});
    _uncollected.push_back(reward);
    ShowReward();
    GameWinLoseInfo games = GameWinLoseInfo::GetWinLoseInfo();
    GameWinLoseInfo::ResetFirstGame(games);
}

void RewardHandler::ShowReward() {
    // A popup that is closing may still count as open; without the second test a new reward would
    // vanish with it.
    if (!animator->IsOpen() || animator->isClosing())
        animator->Open();
}

void RewardHandler::OnCollected() {
    _showsOnBoardingReward = false;
    // The queue is emptied before the loop, so a callback can add a reward without disturbing it,
    // and a second call credits nothing twice.
    for (const Uncollected& reward : std::exchange(_uncollected, {})) {
        reward.credit.AddShortly(reward.currency, reward.amount);
        reward.onCollected();
    }
}
