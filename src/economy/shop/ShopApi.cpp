/*
 * The list of waiting callers doubles as the mark of a request in flight: the first caller starts
 * one, later ones only join, and the answer empties the list.
 */
#include "economy/shop/ShopApi.h"

#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::IAPSystem {

void ShopApi::FetchAllData(Callback<ShopItems> onSuccess, ErrorCallback onFailure) {
    _callers.push_back({onSuccess, onFailure});
    if (_callers.size() == 1)
        GetAllStoreItemsFromServerAsync();
}

void ShopApi::GetAllStoreItemsFromServerAsync() {
    // These two checks fail at once, so a caller's onFailure can run before FetchAllData returns.
    if (!Links::IsLinksUpdated())
        InvokeFailure(DeviceError("Links not updated"));
    else if (!Login::IsAuthenticated())
        InvokeFailure(DeviceError("player is not authenticated"));
    else
        Rest::Fetch<ShopItems>(Rest::Request(HttpMethod::Get, Links::suffix_listIAPItems), "Error getting shop items",
                               {this, &ShopApi::InvokeSuccess}, {this, &ShopApi::InvokeFailure});
}

void ShopApi::InvokeSuccess(const ShopItems& items) {
    // The list is emptied before the callbacks run, so one that calls FetchAllData again starts a
    // new request instead of changing the list under this loop.
    for (const Caller& caller : std::exchange(_callers, {}))
        caller.onSuccess(items);
}

void ShopApi::InvokeFailure(const RequestError& error) {
    for (const Caller& caller : std::exchange(_callers, {}))
        caller.onFailure(error);
}

} // namespace KelvoPlugins::IAPSystem
