/*
 * Static front of the shop: calls go to the one Shop that Service holds and on to the
 * ShopController it owns. Until Init has made that controller, queries answer with an empty value,
 * false or -1, and requests with a callback fail with "Shop not initialized yet". What the
 * controller signals is emitted again here under Shop's own signals. Paid purchases arrive through
 * HandOver instead, which can refuse them, and connectNotify has the refused ones offered again
 * once somebody listens.
 */
#include "economy/shop/Shop.h"

#include "engine/core/Log.h"
#include "services/Service.h"

#include <QMetaMethod>

namespace KelvoPlugins {

using IAPSystem::ShopController;

Shop::Shop() = default;
Shop::~Shop() = default;

Shop* Shop::Events() {
    return &Service<Shop>();
}

void Shop::Init() {
    Shop* shop = Events();
    // A second call must stop here: going on would replace the controller, and with it the
    // catalogue and the store object it owns.
    if (shop->_shopController)
        return;
    // The pointer is assigned only after the controller's constructor has returned, so a HandOver
    // called from inside that constructor still finds null and refuses the purchase.
    shop->_shopController = std::make_unique<ShopController>(std::bind_front(&Shop::HandOver, shop));
    const ShopController* controller = shop->_shopController.get();
    // Signals are connected to signals, so Shop passes each one on with the same arguments and
    // needs no slots.
    connect(controller, &ShopController::onItemsFetched, shop, &Shop::onItemsFetched);
    connect(controller, &ShopController::onItemsFetchFailed, shop, &Shop::onItemsFetchFailed);
    connect(controller, &ShopController::onPriceUpdated, shop, &Shop::onPriceUpdated);
    connect(controller, &ShopController::onPurchaseAvailable, shop, &Shop::onProductAvailableToPurchase);
    connect(controller, &ShopController::onPurchaseStarted, shop, &Shop::onPurchaseStarted);
    connect(controller, &ShopController::onPurchaseFailed, shop, &Shop::onPurchaseFailed);
    connect(controller, &ShopController::onPurchaseDelivering, shop, &Shop::onPurchaseDelivering);
    connect(controller, &ShopController::onPendingPurchasesChanged, shop, &Shop::onPendingPurchasesChanged);
    connect(controller, &ShopController::onStoreDialogOpened, shop, &Shop::onStoreDialogOpened);
}

// Qt calls this when something connects to one of Shop's signals. Only a listener for
// onPurchaseSuccess matters, since purchases refused for want of one can now be credited. The
// offer goes through the clock rather than being made from within connect().
void Shop::connectNotify(const QMetaMethod& signal) {
    if (_shopController && signal == QMetaMethod::fromSignal(&Shop::onPurchaseSuccess))
        Clock::After(0, {_shopController.get(), &ShopController::CompletePendingPurchases});
}

// The creditor given to the controller. True means a listener has been given the purchase; false
// means nobody took it, either because the held catalogue has no such pack or because nobody is
// connected.
bool Shop::HandOver(const QString& identifier, LocalCredit credit) {
    const ShopItemDto* pack = _shopController ? _shopController->FindPack(identifier) : nullptr;
    if (!pack || !isSignalConnected(QMetaMethod::fromSignal(&Shop::onPurchaseSuccess)))
        return false;
    // The listener gets a copy because `pack` points into the controller's catalogue, which a
    // fetch or a logout set off by the listener could replace.
    emit onPurchaseSuccess(ShopItemDto(*pack), credit);
    return true;
}

// Common path of the _Async calls. `pick` runs only once a catalogue is held, perhaps long after
// this returns, so it must own what it captures. Without a controller, onFailure runs before this
// returns and the future is already resolved with nothing.
template <class T>
Shop::Result<T> Shop::Ask(bool refetch, std::function<std::optional<T>()> pick, Callback<T> onSuccess,
                          ErrorCallback onFailure) {
    if (ShopController* controller = Events()->_shopController.get())
        return controller->GetShopItems<T>(refetch, std::move(pick), std::move(onSuccess), std::move(onFailure));
    onFailure(DeviceError("Shop not initialized yet"));
    return Result<T>::Resolved(std::nullopt);
}

Shop::Result<ShopItems> Shop::GetAllItems_Async(Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    // GetAllItems returns a plain list, which becomes a filled optional. An empty catalogue
    // therefore counts as a success, not as "Category not found".
    return Ask<ShopItems>(false, GetAllItems, onSuccess, onFailure);
}

Shop::Result<ShopItems> Shop::FetchAllStoreItems_Async(Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    // `true` asks the server even if a catalogue is held. The old one stays in use until the new
    // one arrives, and survives a failed fetch.
    return Ask<ShopItems>(true, GetAllItems, onSuccess, onFailure);
}

Shop::Result<Shop::Categories> Shop::GetAllCategory_Async(Callback<Categories> onSuccess, ErrorCallback onFailure) {
    return Ask<Categories>(false, GetAllCategory, onSuccess, onFailure);
}

Shop::Result<ShopItems> Shop::GetItemsOfType_Async(const QString& category, Callback<ShopItems> onSuccess,
                                                   ErrorCallback onFailure) {
    // The category is captured by value, since the caller's string may be gone when the fetch
    // ends. An empty list becomes nullopt, which GetShopItems turns into the "Category not found"
    // failure.
    const auto pick = [category] {
        const ShopItems packs = GetItemsOfType(category);
        return packs.empty() ? std::nullopt : std::optional(packs);
    };
    return Ask<ShopItems>(false, pick, onSuccess, onFailure);
}

void Shop::GetItemsOfType_Cb(const QString& category, Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    if (ShopController* controller = Events()->_shopController.get())
        controller->GetItemsOfType_Cb(category, std::move(onSuccess), std::move(onFailure));
    else
        onFailure(DeviceError("Shop not initialized yet"));
}

bool Shop::IsItemsFetched() {
    const ShopController* controller = Events()->_shopController.get();
    // A catalogue that was fetched but holds no packs still counts as fetched.
    return controller && controller->GetAllItems().has_value();
}

bool Shop::HasFetchFailed() {
    const ShopController* controller = Events()->_shopController.get();
    return controller && controller->HasFetchFailed();
}

// Unlike the category queries, this includes the packs of other stores. An empty list may also
// mean that nothing is held yet; IsItemsFetched tells the two apart.
ShopItems Shop::GetAllItems() {
    const ShopController* controller = Events()->_shopController.get();
    return controller ? controller->GetAllItems().value_or(ShopItems()) : ShopItems();
}

Shop::Categories Shop::GetAllCategory() {
    const ShopController* controller = Events()->_shopController.get();
    return controller ? controller->GetAllCategory() : Categories();
}

ShopItems Shop::GetItemsOfType(const QString& category) {
    const ShopController* controller = Events()->_shopController.get();
    return controller ? controller->GetItemsOfType(category) : ShopItems();
}

std::optional<ShopItemDto> Shop::GetRequiredPurchaseItem(int requiredAmount, const QString& itemIdentifierType) {
    Log::Info("Asked itemIdentifier from shop is : " + itemIdentifierType);
    const ShopController* controller = Events()->_shopController.get();
    ShopItems packs = controller ? controller->PacksOfThisStore() : ShopItems();
    // Bundles and packs without rewards are dropped. The size is tested first so that rewards[0]
    // is never read from an empty list, and amountOf below relies on that too.
    std::erase_if(packs, [&](const ShopItemDto& pack) {
        return pack.rewards.size() != 1 || pack.rewards[0].inventory_item.identifier != itemIdentifierType;
    });
    if (packs.empty())
        return std::nullopt;
    const auto amountOf = [](const ShopItemDto& pack) { return pack.rewards[0].amount; };
    std::ranges::sort(packs, {}, amountOf);
    // upper_bound finds the first amount strictly above the one required. With packs of 100, 500
    // and 1000, asking for 499 gives 500, asking for 500 gives 1000, and asking for 1200 finds
    // none and falls through to the largest, 1000.
    const auto enough = std::ranges::upper_bound(packs, requiredAmount, {}, amountOf);
    if (enough != packs.end())
        return *enough;
    Log::Info("Not Found item greater than given amount");
    return packs.back();
}

QString Shop::GetLocalizedPriceString(const QString& id) {
    const ShopController* controller = Events()->_shopController.get();
    return controller ? controller->GetLocalizedPriceString(id) : QString();
}

double Shop::GetLocalizedPrice(const QString& id) {
    const ShopController* controller = Events()->_shopController.get();
    return controller ? controller->GetLocalizedPrice(id) : -1;
}

void Shop::PurchaseItem(const QString& identifier) {
    if (ShopController* controller = Events()->_shopController.get())
        controller->PurchaseItem(identifier);
}

bool Shop::IsPurchasePending(const QString& identifier) {
    const ShopController* controller = Events()->_shopController.get();
    return controller && controller->IsPurchasePending(identifier);
}

} // namespace KelvoPlugins
