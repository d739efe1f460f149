#pragma once

#include "economy/currency/LocalCredit.h"
#include "economy/shop/ShopController.h"
#include "engine/time/Future.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>

namespace KelvoPlugins {

/// The door to the packs that are sold for money: their catalogue, their prices and their purchase.
/// Categories and offers hold only the packs of this platform's store.
class Shop : public QObject {
    Q_OBJECT
public:
    using Categories = IAPSystem::ShopController::Categories;
    /// Ends with nothing after a failure.
    template <class T>
    using Result = Future<std::optional<T>>;

    Shop();
    ~Shop() override;

    static Shop* Events();
    static void Init();

    static bool IsItemsFetched();
    /// The last fetch of the catalogue failed; `FetchAllStoreItems_Async` tries again.
    static bool HasFetchFailed();
    static ShopItems GetAllItems();
    static Categories GetAllCategory();
    static ShopItems GetItemsOfType(const QString& category);
    /// The smallest pack of that one currency that holds more than the amount, else the largest.
    static std::optional<ShopItemDto> GetRequiredPurchaseItem(int requiredAmount, const QString& itemIdentifierType);

    // These fetch the catalogue only if none is held.
    static Result<ShopItems> GetAllItems_Async(Callback<ShopItems> onSuccess = {}, ErrorCallback onFailure = {});
    static Result<Categories> GetAllCategory_Async(Callback<Categories> onSuccess = {}, ErrorCallback onFailure = {});
    static Result<ShopItems> GetItemsOfType_Async(const QString& category, Callback<ShopItems> onSuccess = {},
                                                  ErrorCallback onFailure = {});
    /// The packs of a category, fetching the catalogue if none is held; "Category not found" when it has none.
    static void GetItemsOfType_Cb(const QString& category, Callback<ShopItems> onSuccess, ErrorCallback onFailure);
    static Result<ShopItems> FetchAllStoreItems_Async(Callback<ShopItems> onSuccess = {}, ErrorCallback onFailure = {});

    static QString GetLocalizedPriceString(const QString& id);
    /// -1 while the store has not told.
    static double GetLocalizedPrice(const QString& id);
    static void PurchaseItem(const QString& identifier);
    /// A purchase of that pack is paid and on its way: buying it again would only ask for it again.
    static bool IsPurchasePending(const QString& identifier);

signals:
    void onItemsFetched(const KelvoPlugins::ShopItems& items);
    void onItemsFetchFailed(const KelvoPlugins::RequestError& error);
    void onPriceUpdated(const QString& identifier, double price, const QString& localizedPrice);
    void onProductAvailableToPurchase(const QString& identifier, bool isAvailable);
    void onPurchaseStarted(const QString& identifier);
    void onStoreDialogOpened();
    /// Whoever listens takes over the crediting, so only one may; a purchase waits until somebody does.
    void onPurchaseSuccess(const KelvoPlugins::ShopItemDto& pack, KelvoPlugins::LocalCredit credit);
    void onPurchaseFailed(const QString& identifier, const KelvoPlugins::RequestError& error);
    /// The pack was asked for again while its paid purchase is still on its way; no new payment was started.
    void onPurchaseDelivering(const QString& identifier);
    void onPendingPurchasesChanged();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    template <class T>
    static Result<T> Ask(bool refetch, std::function<std::optional<T>()> pick, Callback<T> onSuccess,
                         ErrorCallback onFailure);
    bool HandOver(const QString& identifier, LocalCredit credit);

    std::unique_ptr<IAPSystem::ShopController> _shopController;
};

} // namespace KelvoPlugins
