/*
 * Takes each purchase from payment to credit by way of a pending list stored for each player. A
 * paid purchase is recorded, confirmed when the store delivers it, handed to the creditor, then
 * consumed at the store and taken off the list; if the creditor refuses, it stays pending for a
 * later attempt. The receipt identifies the purchase throughout. The set of confirmed receipts
 * lives only in memory, so after a restart the store has to deliver a purchase again before it can
 * be credited. Buying and completing pending purchases both need the product list that a
 * successful initialization brings.
 */
#include "economy/shop/IapStore.h"

#include "economy/inventory/InventoryController.h"
#include "engine/core/Log.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/LocalData.h"
#include "services/profile/Profile.h"

namespace KelvoPlugins::IAPSystem {
namespace {

QString PlayerId() {
    const ProfilePtr profile = Profile::GetMyProfileData();
    return profile ? profile->id : QString();
}

QString PendingKey() {
    // The key is built from the current profile at each call, so each player has a separate list
    // and a change of player needs no reloading.
    return IapStore::KEY_PENDING_PRODUCTS + PlayerId();
}

std::vector<CustomProduct> PendingProducts() {
    return LocalData::GetArray<CustomProduct>(PendingKey());
}

void AddToPending(const CustomProduct& product) {
    std::vector<CustomProduct> pending = PendingProducts();
    // One purchase can come here several times: when it is paid, when the store confirms it, and
    // at a later delivery. Comparing receipts keeps it a single entry, while two purchases of the
    // same product with different receipts are both kept.
    if (std::ranges::count(pending, product.receipt, &CustomProduct::receipt) == 0)
        pending.push_back(product);
    LocalData::SaveArray(PendingKey(), pending);
}

void RemoveFromPendingList(const CustomProduct& product) {
    std::vector<CustomProduct> pending = PendingProducts();
    std::erase_if(pending, [&](const CustomProduct& entry) { return entry.receipt == product.receipt; });
    LocalData::SaveArray(PendingKey(), pending);
}

} // namespace

IapStore::IapStore(Creditor creditor) : _creditor(std::move(creditor)) {
    // The first signal only records the purchase; the second is the store's confirmation and leads
    // on to the credit.
    connect(&_store, &IBillingService::paid, this, &IapStore::RecordPaid);
    connect(&_store, &IBillingService::purchased, this, &IapStore::ProcessPurchase);
    connect(&_store, &IBillingService::purchaseFailed, this, &IapStore::OnPurchaseFailed);
}

void IapStore::InitializeIapStore(const ShopItems& shopItems) {
    // The list is kept because a delayed retry passes it in again and ProcessPurchase looks packs
    // up in it.
    _shopItems = shopItems;
    QStringList productIds;
    for (const ShopItemDto& pack : shopItems)
        productIds.append(pack.identifier);
    _store.Initialize(productIds, {this, &IapStore::OnInitialized});
}

void IapStore::InitializeIapStoreWithDelay() {
    const auto start = [this] {
        _waitTimeForInitialize += 0.5;
        Log::Info("Initializing the store");
        InitializeIapStore(_shopItems);
    };
    // The wait grows by half a second each time an attempt starts: 0.25 seconds before the first,
    // then 0.75, then 1.25.
    Clock::After(_waitTimeForInitialize, {this, start});
}

void IapStore::OnInitialized(const std::optional<IBillingService::Products>& products) {
    if (!products) {
        Log::Info("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
        emit onIapInitializationFailed();
        return;
    }
    // This must come before the completion below, which returns at once while IsInitialized is
    // false. A failed later attempt has already returned above, so it leaves an earlier product
    // list in place.
    _products = products;
    Log::Info(QStringLiteral("IAP initialized %1").arg(products->size()));
    InitiateCompletionOfPendingPurchases();
    emit onIapInitialized();
    for (const StoreProduct& product : *products) {
        emit onPriceUpdated(product.identifier, product.price, product.priceText);
        emit onPurchaseAvailable(product.identifier, product.availableToPurchase);
    }
}

void IapStore::InitiateCompletionOfPendingPurchases() {
    if (!IsInitialized())
        return;
    // The loop runs over its own copy of the list, so CompleteThePurchase can rewrite the stored
    // one meanwhile. Just after a restart no receipt is confirmed, so entries the store still
    // holds are passed over here and wait for it to deliver them again.
    for (const CustomProduct& pending : PendingProducts())
        ConfirmAndCredit(pending, false);
    _store.RedeliverPurchases(PlayerId());
}

std::optional<CustomProduct> IapStore::GetPendingProduct(const QString& productId) const {
    for (const CustomProduct& pending : PendingProducts()) {
        // An entry that the store has already consumed does not count, so a leftover in the list
        // cannot block a new purchase of the product.
        if (pending.identifier == productId && _store.IsUnconsumed(pending.receipt))
            return pending;
    }
    return std::nullopt;
}

bool IapStore::IsInPendingProduct(const QString& id) const {
    return GetPendingProduct(id).has_value();
}

const ShopItemDto* IapStore::GetItemFromId(const QString& identifier) const {
    const auto found = std::ranges::find(_shopItems, identifier, &ShopItemDto::identifier);
    return found == _shopItems.end() ? nullptr : &*found;
}

void IapStore::BuyProductID(const QString& productId) {
    emit onPurchaseStart(productId);
    if (!IsInitialized()) {
        // This attempt ends as a failure and is not resumed later. The retry only prepares the
        // store, so that a later attempt can go through.
        OnPurchaseFailed(productId, PurchaseFailures::PurchasingUnavailable);
        InitializeIapStoreWithDelay();
        return;
    }
    if (const std::optional<CustomProduct> pending = GetPendingProduct(productId)) {
        Log::Info("The product is in pending list : " + productId);
        // A confirmed receipt still on the list means that crediting did not go through, so it is
        // tried again. Otherwise the store's delivery is still to come, and the player is only
        // told so.
        if (_confirmed.contains(pending->receipt))
            ConfirmAndCredit(*pending, false);
        else
            emit onPurchaseDelivering(productId);
        return;
    }
    const StoreProduct* product = GetProductFromId(productId);
    if (product && product->availableToPurchase)
        _store.Purchase(*product, PlayerId());
    else
        OnPurchaseFailed(productId, PurchaseFailures::ProductUnavailable);
}

void IapStore::RecordPaid(const StorePurchase& purchase) {
    // A purchase that belongs to another player must not enter this player's list, from which it
    // would be credited to the wrong account.
    if (purchase.player != PlayerId())
        return;
    AddToPending({purchase.product, purchase.receipt});
    emit onPendingChanged();
}

void IapStore::ProcessPurchase(const StorePurchase& purchase, bool justPaid) {
    if (purchase.player != PlayerId())
        return;
    // A pack that the catalogue does not list yet waits, paid, until it does.
    if (!GetItemFromId(purchase.product))
        Log::Info("ProcessPurchase: not yet listed: '" + purchase.product + "'");
    const CustomProduct pending{purchase.product, purchase.receipt};
    // Confirming has to come before ConfirmAndCredit, which turns back for an unconfirmed receipt
    // the store still holds. The entry is also saved before crediting, so a refusal or a sudden
    // exit leaves it on the list.
    _confirmed.insert(purchase.receipt);
    AddToPending(pending);
    emit onPendingChanged();
    ConfirmAndCredit(pending, justPaid);
}

void IapStore::ConfirmAndCredit(const CustomProduct& pending, bool justPaid) {
    // A receipt that the store has already consumed skips the credit and goes straight to the
    // clean-up, which keeps a purchase from being credited a second time.
    if (_store.IsUnconsumed(pending.receipt)) {
        // Until the store confirms it, the game's server may not have been told of the purchase.
        if (!_confirmed.contains(pending.receipt))
            return;
        // The balances may or may not include an older purchase, so for that one the server is asked.
        if (!_creditor(pending.identifier, justPaid ? LocalCredit::ForPaymentJustMade() : LocalCredit()))
            return;
        if (!justPaid)
            InventoryController::Events()->FetchPlayersInventory();
    }
    // This point is reached once the creditor has accepted the purchase or the store has consumed
    // it. Consuming before the creditor accepts would lose a refused purchase, because a consumed
    // receipt is no longer credited.
    CompleteThePurchase(pending);
}

void IapStore::CompleteThePurchase(const CustomProduct& pending) {
    if (_store.IsUnconsumed(pending.receipt)) {
        Log::Info("### Complete the purchase of product: " + pending.identifier + "###");
        _store.Consume(pending.receipt);
    } else {
        Log::Info(pending.identifier + " doesn't have receipt so can't confirm purchase");
    }
    _confirmed.remove(pending.receipt);
    // The entry goes after the call to Consume. If the app stops between the two, the entry
    // remains, and once the store reports the receipt as consumed a later pass removes it without
    // another credit.
    RemoveFromPendingList(pending);
    emit onPendingChanged();
}

void IapStore::OnPurchaseFailed(const QString& productId, PurchaseFailure reason) {
    emit onPurchaseFailed(productId, RequestError(reason.name, reason.code));
}

void IapStore::RestorePurchases() {
    emit onRestorePurchaseStarted();
    Log::Info(IsInitialized() ? "RestorePurchases FAIL. Not supported on this platform."
                              : "RestorePurchases FAIL. Not initialized.");
    emit onRestoreProcessFailed();
}

void IapStore::ClearCache() {
    // Only the current player's list is deleted; the confirmed receipts in memory stay.
    LocalData::DeleteData(PendingKey());
    emit onPendingChanged();
}

void IapStore::PlayerLoggedOut() {
    // The list is found through the current profile, so this has to run while the profile of the
    // player who is leaving is still held.
    ClearCache();
}

const StoreProduct* IapStore::GetProductFromId(const QString& id) const {
    if (!_products)
        return nullptr;
    const auto found = std::ranges::find(*_products, id, &StoreProduct::identifier);
    // The pointer leads into the product list, which the next successful initialization replaces,
    // so it is for immediate use only.
    return found == _products->end() ? nullptr : &*found;
}

double IapStore::GetLocalizedPriceFromId(const QString& id) const {
    const StoreProduct* product = GetProductFromId(id);
    return product ? product->price : -1;
}

QString IapStore::GetLocalizedPriceStringFromId(const QString& id) const {
    const StoreProduct* product = GetProductFromId(id);
    return product ? product->priceText : QString();
}

void IapStore::UpdateThePriceOfShopItems(ShopItems& items) {
    if (items.empty())
        Log::Info("The shop items aren't filtered for the current platform");
    for (ShopItemDto& pack : items) {
        // A pack that the store does not know keeps the price it came with, and no price signal is
        // emitted for it.
        if (const StoreProduct* product = GetProductFromId(pack.identifier)) {
            pack.price = product->price;
            emit onPriceUpdated(pack.identifier, product->price, product->priceText);
        } else {
            Log::Warning("No items found");
        }
    }
}

std::optional<ShopItems> IapStore::GetDummyIAPItems() const {
    Log::Info("IAP dummy data is : " + DummyJson);
    // The packs are only returned to the caller; the list given to the store is left as it is.
    std::optional<ShopItems> items = JsonHelper::FromJsonArray<ShopItemDto>(DummyJson);
    if (!items)
        Log::Info("IAP dummy data loading failed: not a list of packs");
    return items;
}

} // namespace KelvoPlugins::IAPSystem
