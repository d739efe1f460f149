#pragma once

#include "economy/shop/ShopItemDto.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>

namespace KelvoPlugins::IAPSystem {

/// Fetches the shop's catalogue. Callers who ask while a request is in flight share its answer.
class ShopApi : public QObject {
public:
    void FetchAllData(Callback<ShopItems> onSuccess, ErrorCallback onFailure);

private:
    struct Caller {
        Callback<ShopItems> onSuccess;
        ErrorCallback onFailure;
    };

    void GetAllStoreItemsFromServerAsync();
    void InvokeSuccess(const ShopItems& items);
    void InvokeFailure(const RequestError& error);

    std::vector<Caller> _callers;
};

} // namespace KelvoPlugins::IAPSystem
