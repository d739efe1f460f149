#include "economy/shop/Shop.h"

#include "economy/shop/IapStore.h"
#include "economy/shop/ShopApi.h"
#include "engine/core/Log.h"
#include "services/Service.h"
#include "services/login/Login.h"

#include <QMetaMethod>

namespace KelvoPlugins {
namespace {

using IAPSystem::IapStore;

ShopItems PacksOfThisStore() {
    ShopItems packs = Shop::GetAllItems();
    std::erase_if(packs, [](const ShopItemDto& pack) { return pack.store != "android"; });
    return packs;
}

} // namespace

Shop::Shop() = default;
Shop::~Shop() = default;

Shop* Shop::Events() {
    return &Service<Shop>();
}

void Shop::Init() {
    Shop* shop = Events();
    if (shop->_iapStore)
        return;
    shop->_shopApi = std::make_unique<IAPSystem::ShopApi>();
    shop->_iapStore = std::make_unique<IapStore>(std::bind_front(&Shop::HandOver, shop));

    const IapStore* store = shop->_iapStore.get();
    connect(store, &IapStore::onPriceUpdated, shop, &Shop::onPriceUpdated);
    connect(store, &IapStore::onPurchaseStart, shop, &Shop::onPurchaseStarted);
    connect(store, &IapStore::onPurchaseFailed, shop, &Shop::onPurchaseFailed);
    connect(store, &IapStore::onPurchaseAvailable, shop, [shop](const QString& identifier, bool isAvailable) {
        if (ShopItemDto* pack = shop->FindPack(identifier))
            pack->availableForPurchase = true;
        emit shop->onProductAvailableToPurchase(identifier, isAvailable);
    });
    connect(&IBillingService::Instance(), &IBillingService::dialogOpened, shop, &Shop::onStoreDialogOpened);

    connect(Login::Events(), &Login::onAuthenticated, shop, &Shop::OnAuthenticated);
    connect(Login::Events(), &Login::onLogout, shop, [shop](LogoutType type) {
        if (type != LogoutType::reloginNotAllowed)
            return;
        shop->_iapStore->ClearCache();
        shop->_fetchedShopItems.reset();
    });
    if (Login::IsAuthenticated())
        shop->OnAuthenticated();
}

void Shop::OnAuthenticated() {
    if (_fetchedShopItems)
        _iapStore->InitiateCompletionOfPendingPurchases();
    else
        FetchAllStoreItems_Async();
}

void Shop::connectNotify(const QMetaMethod& signal) {
    if (_iapStore && signal == QMetaMethod::fromSignal(&Shop::onPurchaseSuccess))
        Clock::After(0, {_iapStore.get(), &IapStore::InitiateCompletionOfPendingPurchases});
}

bool Shop::HandOver(const QString& identifier, LocalCredit credit) {
    const ShopItemDto* pack = FindPack(identifier);
    if (!pack || !isSignalConnected(QMetaMethod::fromSignal(&Shop::onPurchaseSuccess)))
        return false;
    emit onPurchaseSuccess(ShopItemDto(*pack), credit);
    return true;
}

ShopItemDto* Shop::FindPack(const QString& identifier) {
    if (!_fetchedShopItems)
        return nullptr;
    const auto found = std::ranges::find(*_fetchedShopItems, identifier, &ShopItemDto::identifier);
    return found == _fetchedShopItems->end() ? nullptr : &*found;
}

template <class T>
Shop::Result<T> Shop::GetShopItems(bool refetch, std::function<std::optional<T>()> pick, Callback<T> onSuccess,
                                   ErrorCallback onFailure) {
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
    if (!_shopApi)
        fail(DeviceError("Shop not initialized yet"));
    else if (_fetchedShopItems && !refetch)
        answer();
    else
        _shopApi->FetchAllData({this, takeAndAnswer}, {this, fail});
    return result;
}

void Shop::TakeCatalogue(const ShopItems& items) {
    _fetchedShopItems = items;
    _iapStore->InitializeIapStore(items);
}

Shop::Result<ShopItems> Shop::GetAllItems_Async(Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    return Events()->GetShopItems<ShopItems>(false, GetAllItems, onSuccess, onFailure);
}

Shop::Result<ShopItems> Shop::FetchAllStoreItems_Async(Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    return Events()->GetShopItems<ShopItems>(true, GetAllItems, onSuccess, onFailure);
}

Shop::Result<Shop::Categories> Shop::GetAllCategory_Async(Callback<Categories> onSuccess, ErrorCallback onFailure) {
    return Events()->GetShopItems<Categories>(false, GetAllCategory, onSuccess, onFailure);
}

Shop::Result<ShopItems> Shop::GetItemsOfType_Async(const QString& category, Callback<ShopItems> onSuccess,
                                                   ErrorCallback onFailure) {
    const auto pick = [category] {
        const ShopItems packs = GetItemsOfType(category);
        return packs.empty() ? std::nullopt : std::optional(packs);
    };
    return Events()->GetShopItems<ShopItems>(false, pick, onSuccess, onFailure);
}

void Shop::GetItemsOfType_Cb(const QString& category, Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    GetItemsOfType_Async(category, std::move(onSuccess), std::move(onFailure));
}

ShopItems Shop::GetAllItems() {
    return Events()->_fetchedShopItems.value_or(ShopItems());
}

Shop::Categories Shop::GetAllCategory() {
    Categories categories;
    for (const ShopItemDto& pack : PacksOfThisStore()) {
        if (std::ranges::count(categories, pack.category.identifier, &Models::CategoryDto::identifier) == 0)
            categories.push_back(pack.category);
    }
    return categories;
}

ShopItems Shop::GetItemsOfType(const QString& category) {
    ShopItems packs = PacksOfThisStore();
    std::erase_if(packs, [&](const ShopItemDto& pack) { return pack.category.identifier != category; });
    return packs;
}

std::optional<ShopItemDto> Shop::GetRequiredPurchaseItem(int requiredAmount, const QString& itemIdentifierType) {
    Log::Info("Asked itemIdentifier from shop is : " + itemIdentifierType);
    ShopItems packs = PacksOfThisStore();
    std::erase_if(packs, [&](const ShopItemDto& pack) {
        return pack.rewards.size() != 1 || pack.rewards[0].inventory_item.identifier != itemIdentifierType;
    });
    if (packs.empty())
        return std::nullopt;
    const auto amountOf = [](const ShopItemDto& pack) { return pack.rewards[0].amount; };
    std::ranges::sort(packs, {}, amountOf);
    const auto enough = std::ranges::upper_bound(packs, requiredAmount, {}, amountOf);
    if (enough != packs.end())
        return *enough;
    Log::Info("Not Found item greater than given amount");
    return packs.back();
}

QString Shop::GetLocalizedPriceString(const QString& id) {
    return IsItemsFetched() ? Events()->_iapStore->GetLocalizedPriceStringFromId(id) : QString();
}

double Shop::GetLocalizedPrice(const QString& id) {
    return IsItemsFetched() ? Events()->_iapStore->GetLocalizedPriceFromId(id) : -1;
}

void Shop::PurchaseItem(const QString& identifier) {
    IapStore* store = Events()->_iapStore.get();
    if (store && store->IsInitialized())
        store->BuyProductID(identifier);
    else if (store)
        emit Events()->onPurchaseFailed(identifier, DeviceError("Iap not initialized"));
}

} // namespace KelvoPlugins
