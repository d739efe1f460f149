#pragma once

#include "economy/inventory/InventoryAPI.h"
#include "services/records/ProfileFullData.h"

#include <QObject>
#include <QPointer>

class InventoryController;

namespace KelvoPlugins {

/// The door to the player's cosmetic items. Before `Init` its operations do nothing and its answers are empty.
class Inventory : public QObject {
    Q_OBJECT
public:
    static Inventory* Events();
    static void Init();

    /// Both the player's items and the catalogue are known.
    static bool isInventoryReady();
    /// The inventory could not be fetched; `Reload` tries again.
    static bool HasLoadFailed();
    static void Reload();

    static InventoryFuture GetAllInventoryItems_Async(Callback<InventoryList> onReady = {});
    static InventoryFuture GetUnlockedInventoryItems_Async(Callback<InventoryList> onReady = {});
    static QStringList GetAllItemCategory();
    static InventoryList GetItemsInCategory(const QString& category);

    /// With too low a balance no callback comes; see `InventoryController::OnInsufficientCurrency`. A change that had
    /// no answer calls `onStillChecking` while the server's lists are read to learn whether it was made.
    static void UnlockItem(const InventoryEntryPtr& itemToUnlock, Callback<> onItemUnlocked, ErrorCallback onError = {},
                           Callback<> onStillChecking = {});
    static void EquipItem(const InventoryEntryPtr& entry, Callback<> onItemEquipped, ErrorCallback onError = {},
                          Callback<> onStillChecking = {});

    static InventoryEntryPtr GetEquippedItemForCategory(const QString& category);
    static void GetAllEquippedItems(Callback<InventoryList> onFetched, ErrorCallback onError = {});
    /// What any player's profile has in use: empty for nothing, and "default" before `Init`.
    static QString GetEquippedItemIdentifierForCategory(const ProfilePtr& profile, const QString& category);

signals:
    /// The catalogue has arrived or changed.
    void OnLockedInventoryItemUpdated(const KelvoPlugins::InventoryList& items);
    /// The player's own list, balances included, has arrived or changed.
    void OnUnlockedInventoryItemUpdated(const KelvoPlugins::InventoryList& items);
    /// Everything that is owned, followed by everything that is not.
    void OnAllInventoryItemUpdated(const KelvoPlugins::InventoryList& items);
    void OnNewItemEquipped(const QString& category, const QString& identifier);
    /// The account has gone, and its items with it.
    void OnInventoryCleared();
    void OnInventoryLoadFailed();

private:
    static InventoryController* Controller();

    QPointer<InventoryController> _inventoryController;
};

} // namespace KelvoPlugins
