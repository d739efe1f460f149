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
    if (const OnBoardingChecker* onBoarding = OnBoardingChecker::ExistingInstance())
        connect(onBoarding, &OnBoardingChecker::OnProvideOnBoardingReward, this,
                qOverload<>(&RewardHandler::GenerateReward));
}

void RewardHandler::OnDestroy() {
    for (const Uncollected& reward : _uncollected)
        reward.credit.AddShortly(reward.currency, reward.amount);
}

void RewardHandler::GenerateReward() {
    // It comes by itself, so it waits for any window that is open.
    TweenPanelManager::InTurn({this, [this] {
                                   const QString& coin = CurrencyConstants::COINS_KEY;
                                   if (Currency::IsBalanceKnown(coin) &&
                                       InternetConnectionTester::IsInternetConnectionAvailable())
                                       GenerateOnBoardReward(coin, Currency::GetCurrency(coin));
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

void RewardHandler::Add(const QUrl& picture, const Uncollected& reward) {
    Log::Info("Currency is " + reward.currency);
    rewardView->SetData(picture, {reward.currency, float(reward.amount)});
    _uncollected.push_back(reward);
    ShowReward();
    GameWinLoseInfo games = GameWinLoseInfo::GetWinLoseInfo();
    GameWinLoseInfo::ResetFirstGame(games);
}

void RewardHandler::ShowReward() {
    if (!animator->IsOpen() || animator->isClosing())
        animator->Open();
}

void RewardHandler::OnCollected() {
    for (const Uncollected& reward : std::exchange(_uncollected, {})) {
        reward.credit.AddShortly(reward.currency, reward.amount);
        reward.onCollected();
    }
}
