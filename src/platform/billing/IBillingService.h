#pragma once

#include "engine/core/Callback.h"
#include "platform/json/Json.h"

#include <QObject>

/// A consumable product as the store sells it.
struct StoreProduct {
    QString identifier;
    QString title;
    double price = 0;
    QString priceText;
    bool availableToPurchase = true;
    JSON_RECORD(identifier, title, price, priceText, availableToPurchase)
};

/// A paid product that has not been consumed yet.
struct StorePurchase {
    QString product;
    QString receipt;
    QString player;
    JSON_RECORD(product, receipt, player)
};

/// The name and number of a reason why a purchase did not happen.
struct PurchaseFailure {
    const char* name;
    int code;
};

namespace PurchaseFailures {
inline constexpr PurchaseFailure PurchasingUnavailable{"PurchasingUnavailable", 0};
inline constexpr PurchaseFailure ExistingPurchasePending{"ExistingPurchasePending", 1};
inline constexpr PurchaseFailure ProductUnavailable{"ProductUnavailable", 2};
inline constexpr PurchaseFailure UserCancelled{"UserCancelled", 4};
} // namespace PurchaseFailures

/// The store's billing service. It tells the game's server of a purchase before it tells the game, and keeps the
/// purchase, across restarts, until it is consumed.
class IBillingService : public QObject {
    Q_OBJECT
public:
    using Products = std::vector<StoreProduct>;

    /// The service of this platform.
    static IBillingService& Instance();

    /// Answers with those of the products that it sells, or with nothing after a failure.
    virtual void Initialize(const QStringList& productIds, Callback<std::optional<Products>> onDone) = 0;
    /// Ends in `purchased` or `purchaseFailed`.
    virtual void Purchase(const StoreProduct& product, const QString& player) = 0;
    /// Raises `purchased` again for each unconsumed purchase of the player.
    virtual void RedeliverPurchases(const QString& player) = 0;
    virtual bool IsUnconsumed(const QString& receipt) const = 0;
    virtual void Consume(const QString& receipt) = 0;

signals:
    void dialogOpened();
    /// The player has just paid; `purchased` follows once the game's server has taken the purchase, which may be
    /// much later. Until it is consumed, the same product cannot be bought again.
    void paid(const StorePurchase& purchase);
    /// `justPaid` is false when the purchase is delivered again.
    void purchased(const StorePurchase& purchase, bool justPaid);
    void purchaseFailed(const QString& product, PurchaseFailure reason);
};
