/*
 * Follows the shop's signals from catalogue to delivery. A fetched catalogue leads to a rebuilt
 * page with one holder and one tab per category, while a failed one leads to the failed state,
 * which Retry turns back into loading. Purchase results close the loading panel and tell the
 * player, and a success also ends the ads and hands each reward to RewardHandler.
 */
#include "screens/shop/ShopUIController.h"

#include "economy/currency/Currency.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"
#include "platform/storage/Preferences.h"
#include "screens/rewards/RewardHandler.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

namespace {

constexpr int coinsOfTheOffer = 1000;

void HideLoadingPanel() {
    WindowsManager::instance()->DisableLoadingPanel(false, {});
}

/// Any purchase ends the ads. True if they had not ended before.
bool BecomeAdFree() {
    // The preference is written first, so the purchase is recorded on the device even when there
    // is no profile to mark.
    Preferences::SetInt(Constant::AD_FREE_KEY, 1);
    const ProfilePtr profile = Profile::GetMyProfileData();
    if (!profile)
        return true;
    // The exchange sets the flag and yields its old value: false before means true is returned,
    // and a second purchase returns false.
    const bool wasAdFree = std::exchange(profile->adfree, true);
    Profile::UpdatePlayerData(profile);
    return !wasAdFree;
}

} // namespace

void ShopUIController::OnStart() {
    const Shop* shop = Shop::Events();
    connect(shop, &Shop::onItemsFetched, this, &ShopUIController::ItemsFetched);
    connect(shop, &Shop::onItemsFetchFailed, this, &ShopUIController::FetchFailed);
    connect(shop, &Shop::onStoreDialogOpened, this, HideLoadingPanel);
    connect(shop, &Shop::onPurchaseSuccess, this, &ShopUIController::OnSuccess);
    connect(shop, &Shop::onPurchaseFailed, this, &ShopUIController::OnFailed);
    connect(shop, &Shop::onPurchaseDelivering, this, [] {
        HideLoadingPanel();
        DialougeManager::ShowToastDialog("Your purchase is on its way");
    });
    connect(WindowsManager::instance(), &WindowsManager::shopScrollRequested, this, &ShopUIController::ScrollTo);
    // The catalogue may have arrived or failed before these connections existed, and such a signal
    // is not repeated, so the present state is handled here.
    if (Shop::IsItemsFetched())
        ItemsFetched();
    else if (Shop::HasFetchFailed())
        FetchFailed();
}

void ShopUIController::FetchFailed() {
    // A page that already has tabs stays up when a later fetch fails.
    if (!_shopTabs.isEmpty())
        return;
    shopLoading = false;
    shopFailed = true;
    emit changed();
}

void ShopUIController::Retry() {
    if (!shopFailed)
        return;
    // The state changes before the fetch begins, so a failure reported during the call is not
    // overwritten by the loading state.
    shopFailed = false;
    shopLoading = true;
    emit changed();
    Shop::FetchAllStoreItems_Async();
}

void ShopUIController::ScrollTo(WindowsManager::EShopLocation location) {
    emit scrollRequested(location == WindowsManager::EShopLocation::CoinArea);
}

void ShopUIController::ItemsFetched() {
    GameWait::Wait(
        this, "BuildPage", [this] { BuildPage(); }, 1);
}

void ShopUIController::BuildPage() {
    // The list is emptied before its objects go, and deleteLater keeps them valid until control
    // returns to the event loop, since the page may still refer to them.
    for (ShopTab* replaced : std::exchange(_shopTabs, {}))
        replaced->deleteLater();
    for (ShopItemHolder* replaced : std::exchange(shopItemLocation, {}))
        replaced->deleteLater();
    // The bundle holder outlives rebuilds, unlike the others. New tabs know none of its old cards,
    // so without this each rebuild would add every bundle again.
    bulkItemLocation->Clear();
    for (const Models::CategoryDto& category : Shop::GetAllCategory()) {
        ShopItemHolder* holder = shopItemLocation.emplace_back(new ShopItemHolder(category.identifier, this));
        ShopTab* tab = _shopTabs.emplace_back(new ShopTab(this));
        tab->SetTabData(category, holder, bulkItemLocation);
        // Emitted after SetTabData, because a receiver such as ShopPageHandler reads the tab's
        // name at once.
        emit OnTabsGenerated(tab);
    }
    GenerateAdFreeItem();
    shopLoading = false;
    shopFailed = false;
    emit changed();
}

void ShopUIController::GenerateAdFreeItem() {
    const auto pack = Shop::GetRequiredPurchaseItem(coinsOfTheOffer, CurrencyConstants::COINS_KEY);
    // With no pack or no network the card keeps what it had, which at first is an empty pack.
    if (pack && InternetConnectionTester::IsInternetConnectionAvailable())
        adFreeItem->SetData(*pack);
}

void ShopUIController::OnSuccess(const ShopItemDto& item, LocalCredit credit) {
    // BecomeAdFree runs here, as the capture is made, and not when the callback is called. Its one
    // answer is thus shared by all rewards, and the ads end even for an item with no rewards,
    // although the message is then not shown.
    const auto tellOfAdFree = [adFreeJustPurchased = BecomeAdFree()] {
        if (adFreeJustPurchased)
            DialougeManager::ShowAlertDialog("Ad-Free Purchased", "Your ad-free has been activated", true, false, {},
                                             {}, false, "Ok");
        else
            DialougeManager::ShowToastDialog("Ad-Free already enabled");
    };
    for (const Models::RewardDto& reward : item.rewards)
        RewardHandler::Instance()->GenerateIAPReward(reward, credit, {this, tellOfAdFree});
    HideLoadingPanel();
}

void ShopUIController::OnFailed(const QString& /*identifier*/, const RequestError& error) {
    HideLoadingPanel();
    DialougeManager::ShowToastDialog("Purchase Failed");
    TelemetryInit::AnalyticsLog("ITEM_PURCHASE_FAILED", "FAILED MESSAGE", error.GetErrorMessage());
}
