#pragma once

#include "economy/shop/IapStore.h"
#include "economy/shop/ShopApi.h"
#include "engine/time/Future.h"

namespace KelvoPlugins {
enum class LogoutType;
}

namespace KelvoPlugins::IAPSystem {

/// The stores whose packs the catalogue may hold; this build sells through the first.
enum class IapStores { android, ios };

/// Holds the shop's catalogue, hands it to the store, and relays what the store reports. It fetches the catalogue
/// at the first authentication and forgets it when the player leaves for good.
class ShopController : public QObject {
    Q_OBJECT
public:
    using Categories = std::vector<Models::CategoryDto>;
    template <class T>
    using Result = Future<std::optional<T>>;

    /// `creditor` receives each paid purchase.
    explicit ShopController(IapStore::Creditor creditor);
    ~ShopController() override;

    /// The running store's name, as the catalogue writes it.
    static QString ThisStore() { return "android"; }

    /// Answers with what `pick` takes from the catalogue, fetched first if none is held or `refetch` is set.
    template <class T>
    Result<T> GetShopItems(bool refetch, std::function<std::optional<T>()> pick, Callback<T> onSuccess,
                           ErrorCallback onFailure);
    void GetItemsOfType_Cb(const QString& category, Callback<ShopItems> onSuccess, ErrorCallback onFailure);

    const std::optional<ShopItems>& GetAllItems() const { return _fetchedShopItems; }
    /// The last fetch of the catalogue failed and none has started since.
    bool HasFetchFailed() const { return _fetchFailed; }
    /// This store's packs, in catalogue order.
    ShopItems PacksOfThisStore() const;
    Categories GetAllCategory() const;
    ShopItems GetItemsOfType(const QString& category) const;
    const ShopItemDto* FindPack(const QString& identifier) const;

    void PurchaseItem(const QString& identifier);
    bool IsPurchasePending(const QString& identifier) const { return _iapStore->IsPending(identifier); }
    QString GetLocalizedPriceString(const QString& id) const;
    double GetLocalizedPrice(const QString& id) const;
    /// Offers the pending purchases for crediting again.
    void CompletePendingPurchases();

    void SubscribeToEvents();
    void UnSubscribeToEvents();

signals:
    void onItemsFetched(const KelvoPlugins::ShopItems& items);
    void onItemsFetchFailed(const KelvoPlugins::RequestError& error);
    void onPurchaseAvailable(const QString& identifier, bool isAvailable);
    void onPriceUpdated(const QString& identifier, double price, const QString& localizedPrice);
    void onPurchaseStarted(const QString& identifier);
    void onPurchaseFailed(const QString& identifier, const KelvoPlugins::RequestError& error);
    void onPurchaseDelivering(const QString& identifier);
    void onPendingPurchasesChanged();
    void onStoreDialogOpened();

private:
    void TakeCatalogue(const ShopItems& items);
    void OnAuthenticated();
    void OnLogout(LogoutType type);

    std::unique_ptr<ShopApi> _shopApi = std::make_unique<ShopApi>();
    std::unique_ptr<IapStore> _iapStore;
    std::optional<ShopItems> _fetchedShopItems;
    bool _fetchFailed = false;
    QList<QMetaObject::Connection> _loginConnections;
};

template <class T>
ShopController::Result<T> ShopController::GetShopItems(bool refetch, std::function<std::optional<T>()> pick,
                                                       Callback<T> onSuccess, ErrorCallback onFailure) {
    const Result<T> result;
    const auto fail = [=](const RequestError& error) {
        onFailure(error);
        result.Resolve(std::nullopt);
    };
    const auto answer = [=] {
        const std::optional<T> picked = pick();
        if (!picked)
            return fail(DeviceError("Category not found"));
        onSuccess(*picked);
        result.Resolve(picked);
    };
    const auto takeAndAnswer = [this, answer](const ShopItems& items) {
        TakeCatalogue(items);
        answer();
        emit onItemsFetched(items);
    };
    const auto fetchFailed = [this, fail](const RequestError& error) {
        _fetchFailed = true;
        fail(error);
        emit onItemsFetchFailed(error);
    };
    if (_fetchedShopItems && !refetch) {
        answer();
    } else {
        _fetchFailed = false;
        _shopApi->FetchAllData({this, takeAndAnswer}, {this, fetchFailed});
    }
    return result;
}

} // namespace KelvoPlugins::IAPSystem
