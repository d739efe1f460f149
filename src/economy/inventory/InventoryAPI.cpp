/*
 * Turns the inventory's HTTP replies into entry lists and into success or failure callbacks. List
 * requests share FetchList, which reads the body through ReadList and reports the outcome by
 * callback first and by future second. Unlocking and equipping share SendChange, which treats the
 * reply body as a yes or a no. No state is kept between calls.
 */
#include "economy/inventory/InventoryAPI.h"

#include "engine/core/Log.h"
#include "services/config/AllJsonController.h"
#include "services/config/Links.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins {
namespace {

// Limits list requests only; a change keeps whatever limit Rest::Request gave it.
constexpr double maxResponseTime = 10;
const QString unlockableListFailure = "Error getting list of un-lockable items";

std::optional<InventoryList> ReadList(const HttpResponse& response, const ErrorCallback& onError) {
    if (!response.Received())
        onError(DeviceError(response.reason));
    // A response with a failing status adds no cause of its own here, so the caller hears only the
    // list's failure text.
    if (!Rest::IsSuccess(response))
        return std::nullopt;
    auto list = Json::Read<InventoryList>(response.body);
    if (!list) {
        onError(Rest::ParseError());
        return std::nullopt;
    }
    // Upholds the rule that a list holds no null entry; the controller dereferences entries
    // without checking.
    std::erase(*list, nullptr);
    return InventoryAPI::GetCurrencyOnlyItemsFromInventory(std::move(*list));
}

InventoryFuture FetchList(const QString& path, const QString& failureText, Callback<InventoryList> onFetched,
                          ErrorCallback onError) {
    HttpRequest request = Rest::Request(HttpMethod::Get, path);
    request.timeLimit = maxResponseTime;
    const InventoryFuture result;
    Rest::Send(request, [=](const HttpResponse& response) {
        const auto list = ReadList(response, onError);
        if (list)
            onFetched(*list);
        else
            onError(DeviceError(failureText));
        // Resolved after onFetched, so that a continuation on the future finds what the callback
        // stored. InventoryController::ReadOwned depends on this order.
        result.Resolve(list);
    });
    return result;
}

/// Sends a change that the server answers with "true" or "false".
void SendChange(const HttpRequest& request, const QString& refusalText, Callback<> onDone, ErrorCallback onError) {
    Rest::Send(request, [=](const HttpResponse& response) {
        // A "false" is a refusal even with a successful status, and carries that status, for
        // example 200. Without a response the code is -1, which InventoryController::SettleChange
        // reads as no answer.
        if (!Rest::IsSuccess(response) || response.body == "false")
            onError(RequestError(refusalText, response.Received() ? response.status : -1));
        else if (response.body == "true")
            onDone();
        else
            onError(RequestError("invalid data received. Response " + response.Text() + " ", response.status));
    });
}

} // namespace

InventoryFuture InventoryAPI::GetPlayersInventory(Callback<InventoryList> onFetched, ErrorCallback onError) {
    return FetchList(Links::suffix_inventory_items, "error fetching players inventory", onFetched, onError);
}

InventoryFuture InventoryAPI::GetUnlockableInventoryList(Callback<InventoryList> onFetched, ErrorCallback onError) {
    return FetchList(Links::suffix_inventory_unlockable_list, unlockableListFailure, onFetched, onError);
}

InventoryFuture InventoryAPI::GetALLEquippedItems(Callback<InventoryList> onFetched, ErrorCallback onError) {
    return FetchList(Links::suffix_invetory_equip_Item_List, unlockableListFailure, onFetched, onError);
}

// Takes the entry's own id, whereas EquipItem takes the item's identifier. Encoding keeps a
// character such as a slash in the id from altering the path.
void InventoryAPI::UnlockItem(const QString& id, Callback<> onItemUnlocked, ErrorCallback onError) {
    const HttpRequest request = Rest::Request(HttpMethod::Get, Links::suffix_inventory_unlock + Url::Encode(id));
    Log::Info("unlock url is :" + request.url);
    SendChange(request, "error unlocking provided item ", onItemUnlocked, onError);
}

void InventoryAPI::EquipItem(const QString& itemIdentifier, Callback<> onItemEquipped, ErrorCallback onError) {
    const HttpRequest request = Rest::Request(HttpMethod::Post, Links::suffix_inventory_equip,
                                              {{ApiConstants::Inventory_Item_Identifier, itemIdentifier}});
    Log::Info("Equip url is :" + request.url);
    SendChange(request, "error equipping provided item ", onItemEquipped, onError);
}

InventoryList InventoryAPI::GetCurrencyOnlyItemsFromInventory(InventoryList inventoryItems) {
    // Without a fetched document nothing is filtered out.
    const auto document = AllJsonController::GetFetchedAllJson();
    if (document && document->constants.FetchCurrencyOnly)
        std::erase_if(inventoryItems, [](const InventoryEntryPtr& entry) { return !entry->item.IsCurrency(); });
    return inventoryItems;
}

} // namespace KelvoPlugins
