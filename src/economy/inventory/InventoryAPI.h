#pragma once

#include "engine/time/Future.h"
#include "services/records/InventoryRecords.h"
#include "services/rest/RequestCallbacks.h"

namespace KelvoPlugins {

using Models::InventoryEntryPtr;
/// Never holds a null entry.
using InventoryList = std::vector<InventoryEntryPtr>;
/// Ends with nothing after a failure.
using InventoryFuture = Future<std::optional<InventoryList>>;

/// The HTTP client of the inventory.
class InventoryAPI {
public:
    // A list that does not arrive, or cannot be read, reports twice: the cause, then the list's own text.
    static InventoryFuture GetPlayersInventory(Callback<InventoryList> onFetched = {}, ErrorCallback onError = {});
    static InventoryFuture GetUnlockableInventoryList(Callback<InventoryList> onFetched = {},
                                                      ErrorCallback onError = {});
    static InventoryFuture GetALLEquippedItems(Callback<InventoryList> onFetched = {}, ErrorCallback onError = {});

    static void UnlockItem(const QString& id, Callback<> onItemUnlocked, ErrorCallback onError);
    static void EquipItem(const QString& itemIdentifier, Callback<> onItemEquipped, ErrorCallback onError);

    /// Leaves out the cosmetic items while the configuration document asks for currencies only.
    static InventoryList GetCurrencyOnlyItemsFromInventory(InventoryList inventoryItems);
};

} // namespace KelvoPlugins
