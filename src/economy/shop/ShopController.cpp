/*
 * Login events drive the catalogue: authentication fetches it through ShopApi, TakeCatalogue keeps
 * it and passes it to the IapStore, and a final logout drops both. Queries read the held copy and
 * answer empty without one. Purchases and prices go to the IapStore, whose signals are relayed
 * outwards.
 */
#include "economy/shop/ShopController.h"

#include "services/login/Login.h"

namespace KelvoPlugins::IAPSystem {

ShopController::ShopController(IapStore::Creditor creditor)
    : _iapStore(std::make_unique<IapStore>(std::move(creditor))) {
    const IapStore* store = _iapStore.get();
    connect(store, &IapStore::onPriceUpdated, this, &ShopController::onPriceUpdated);
    connect(store, &IapStore::onPurchaseStart, this, &ShopController::onPurchaseStarted);
    connect(store, &IapStore::onPurchaseFailed, this, &ShopController::onPurchaseFailed);
    connect(store, &IapStore::onPurchaseDelivering, this, &ShopController::onPurchaseDelivering);
    connect(store, &IapStore::onPendingChanged, this, &ShopController::onPendingPurchasesChanged);
    connect(store, &IapStore::onPurchaseAvailable, this, [this](const QString& identifier, bool isAvailable) {
        // FindPack gives a const pointer, but it points into this object's own modifiable
        // catalogue, so the cast is allowed. It is null when no held pack has that identifier.
        if (auto* pack = const_cast<ShopItemDto*>(FindPack(identifier)))
            pack->availableForPurchase = true;
        emit onPurchaseAvailable(identifier, isAvailable);
    });
    connect(&IBillingService::Instance(), &IBillingService::dialogOpened, this, &ShopController::onStoreDialogOpened);
    // If the player is already logged in, the onAuthenticated signal has passed, so its handler is
    // called by hand.
    if (Login::IsAuthenticated())
        OnAuthenticated();
    SubscribeToEvents();
}

ShopController::~ShopController() {
    UnSubscribeToEvents();
}

void ShopController::SubscribeToEvents() {
    // Dropping the old connections first keeps a repeated call from running each handler twice per
    // event.
    UnSubscribeToEvents();
    _loginConnections = {connect(Login::Events(), &Login::onAuthenticated, this, &ShopController::OnAuthenticated),
                         connect(Login::Events(), &Login::onLogout, this, &ShopController::OnLogout)};
}

void ShopController::UnSubscribeToEvents() {
    for (const QMetaObject::Connection& connection : std::exchange(_loginConnections, {}))
        disconnect(connection);
}

void ShopController::OnAuthenticated() {
    // A catalogue is still held after a logout that allowed a new login. Then no fetch is needed,
    // and only the pending purchases are taken up again.
    if (_fetchedShopItems)
        _iapStore->InitiateCompletionOfPendingPurchases();
    else
        GetShopItems<ShopItems>(true, [this] { return _fetchedShopItems; }, {}, {});
}

void ShopController::OnLogout(LogoutType type) {
    if (type != LogoutType::reloginNotAllowed)
        return;
    _iapStore->ClearCache();
    _fetchedShopItems.reset();
}

void ShopController::CompletePendingPurchases() {
    _iapStore->InitiateCompletionOfPendingPurchases();
}

// The catalogue is stored before the store is initialized, so that FindPack already knows the
// packs if the store reports one, or hands over a purchase, while it starts.
void ShopController::TakeCatalogue(const ShopItems& items) {
    _fetchedShopItems = items;
    _iapStore->InitializeIapStore(items);
}

void ShopController::GetItemsOfType_Cb(const QString& category, Callback<ShopItems> onSuccess,
                                       ErrorCallback onFailure) {
    const auto pick = [this, category] {
        const ShopItems packs = GetItemsOfType(category);
        return packs.empty() ? std::nullopt : std::optional(packs);
    };
    GetShopItems<ShopItems>(false, pick, std::move(onSuccess), std::move(onFailure));
}

ShopItems ShopController::PacksOfThisStore() const {
    ShopItems packs = _fetchedShopItems.value_or(ShopItems());
    std::erase_if(packs, [](const ShopItemDto& pack) { return pack.store != ThisStore(); });
    return packs;
}

ShopController::Categories ShopController::GetAllCategory() const {
    Categories categories;
    for (const ShopItemDto& pack : PacksOfThisStore()) {
        // Keeps the first of each identifier, in catalogue order: packs of coin, gem, coin give
        // coin, gem.
        if (std::ranges::count(categories, pack.category.identifier, &Models::CategoryDto::identifier) == 0)
            categories.push_back(pack.category);
    }
    return categories;
}

ShopItems ShopController::GetItemsOfType(const QString& category) const {
    ShopItems packs = PacksOfThisStore();
    std::erase_if(packs, [&](const ShopItemDto& pack) { return pack.category.identifier != category; });
    return packs;
}

// Searches the packs of all stores. The pointer leads into the held catalogue and dangles once
// TakeCatalogue replaces it or OnLogout drops it, so use it at once or copy the pack.
const ShopItemDto* ShopController::FindPack(const QString& identifier) const {
    if (!_fetchedShopItems)
        return nullptr;
    const auto found = std::ranges::find(*_fetchedShopItems, identifier, &ShopItemDto::identifier);
    return found == _fetchedShopItems->end() ? nullptr : &*found;
}

void ShopController::PurchaseItem(const QString& identifier) {
    // Before the store is ready the request is not queued: it fails at once with a signal, and the
    // player has to ask again.
    if (_iapStore->IsInitialized())
        _iapStore->BuyProductID(identifier);
    else
        emit onPurchaseFailed(identifier, DeviceError("Iap not initialized"));
}

QString ShopController::GetLocalizedPriceString(const QString& id) const {
    return _fetchedShopItems ? _iapStore->GetLocalizedPriceStringFromId(id) : QString();
}

double ShopController::GetLocalizedPrice(const QString& id) const {
    return _fetchedShopItems ? _iapStore->GetLocalizedPriceFromId(id) : -1;
}

} // namespace KelvoPlugins::IAPSystem
