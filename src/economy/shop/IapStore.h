#pragma once

#include "economy/currency/LocalCredit.h"
#include "economy/shop/ShopItemDto.h"
#include "platform/billing/IBillingService.h"
#include "services/rest/RequestCallbacks.h"

#include <QSet>

namespace KelvoPlugins::IAPSystem {

/// A purchase that is paid but not yet credited.
struct CustomProduct {
    QString identifier;
    QString receipt;
    JSON_RECORD(identifier, receipt)
};

/// Adapts the store's billing service to the shop, so that every paid purchase is credited exactly once.
class IapStore : public QObject {
    Q_OBJECT
public:
    /// Hands a purchase to whoever credits it. False leaves it pending.
    using Creditor = std::function<bool(const QString& identifier, LocalCredit credit)>;

    explicit IapStore(Creditor creditor);

    void InitializeIapStore(const ShopItems& shopItems);
    bool IsInitialized() const { return _products.has_value(); }

    /// Credits a pending purchase of that product, if there is one, in place of starting another.
    void BuyProductID(const QString& productId);
    /// A purchase of that product is paid and not yet credited and completed: it is being delivered.
    bool IsPending(const QString& productId) const { return IsInPendingProduct(productId); }
    /// Offers the player's pending purchases for crediting, and asks the store for any others.
    void InitiateCompletionOfPendingPurchases();
    /// Only Apple's store restores purchases, so here it always fails.
    void RestorePurchases();
    /// Forgets the player's pending list. The store still delivers what it holds.
    void ClearCache();
    void PlayerLoggedOut();

    /// The prefix of the stored pending list; the player's id follows it.
    static constexpr auto KEY_PENDING_PRODUCTS = "key_pending_products";

    /// -1 for an unknown product.
    double GetLocalizedPriceFromId(const QString& id) const;
    QString GetLocalizedPriceStringFromId(const QString& id) const;
    void UpdateThePriceOfShopItems(ShopItems& items);
    /// A development catalogue read from `DummyJson`; nothing when that is not a list of packs.
    std::optional<ShopItems> GetDummyIAPItems() const;

    /// A catalogue for trying the shop without a server.
    QString DummyJson;

signals:
    void onPurchaseAvailable(const QString& identifier, bool isAvailable);
    void onPriceUpdated(const QString& identifier, double price, const QString& localizedPrice);
    void onPurchaseStart(const QString& identifier);
    void onPurchaseFailed(const QString& identifier, const KelvoPlugins::RequestError& error);
    /// A purchase of the product was asked for while an earlier one is still on its way.
    void onPurchaseDelivering(const QString& identifier);
    /// The pending list changed.
    void onPendingChanged();
    void onIapInitialized();
    void onIapInitializationFailed();
    void onRestorePurchaseStarted();
    void onRestoreProcessFailed();

private:
    void OnInitialized(const std::optional<IBillingService::Products>& products);
    void InitializeIapStoreWithDelay();
    /// A purchase is pending from the moment it is paid, before the store has confirmed it.
    void RecordPaid(const StorePurchase& purchase);
    void ProcessPurchase(const StorePurchase& purchase, bool justPaid);
    void ConfirmAndCredit(const CustomProduct& pending, bool justPaid);
    /// Consumes the purchase, if the store still holds it, and takes it off the pending list.
    void CompleteThePurchase(const CustomProduct& pending);
    /// A pending purchase of that product that the store has not consumed.
    std::optional<CustomProduct> GetPendingProduct(const QString& productId) const;
    bool IsInPendingProduct(const QString& id) const;
    const ShopItemDto* GetItemFromId(const QString& identifier) const;
    void OnPurchaseFailed(const QString& productId, PurchaseFailure reason);
    const StoreProduct* GetProductFromId(const QString& id) const;

    IBillingService& _store = IBillingService::Instance();
    Creditor _creditor;
    ShopItems _shopItems;
    std::optional<IBillingService::Products> _products;
    double _waitTimeForInitialize = 0.25;
    /// Receipts that the store has delivered since this adapter started: only these may be credited.
    QSet<QString> _confirmed;
};

} // namespace KelvoPlugins::IAPSystem
