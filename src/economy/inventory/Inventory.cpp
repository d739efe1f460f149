/*
 * Passes static calls on to the one InventoryController and repeats its signals, so that callers
 * can stay connected to a single object. Init has to run first, as it stores the controller that
 * Controller() hands out. Queries for lists and categories also wait for the merged inventory,
 * while changes, reloads and equipped-item lookups need only the controller.
 */
#include "economy/inventory/Inventory.h"

#include "economy/inventory/InventoryController.h"
#include "engine/core/Log.h"
#include "services/Service.h"

namespace KelvoPlugins {

Inventory* Inventory::Events() {
    return &Service<Inventory>();
}

// Null before Init, and again if the controller is destroyed, because the QPointer clears itself.
InventoryController* Inventory::Controller() {
    return Events()->_inventoryController;
}

void Inventory::Init() {
    // A second call must stop here, as connecting again would make the facade repeat each signal
    // twice.
    if (Controller())
        return;
    using Source = InventoryController;
    Inventory* facade = Events();
    Source* source = facade->_inventoryController = Source::Events();
    connect(source, &Source::OnLockedInventoryItemUpdated, facade, &Inventory::OnLockedInventoryItemUpdated);
    connect(source, &Source::OnUnlockedInventoryItemUpdated, facade, &Inventory::OnUnlockedInventoryItemUpdated);
    connect(source, &Source::OnAllInventoryItemUpdated, facade, &Inventory::OnAllInventoryItemUpdated);
    connect(source, &Source::OnNewItemEquipped, facade, &Inventory::OnNewItemEquipped);
    connect(source, &Source::OnInventoryCleared, facade, &Inventory::OnInventoryCleared);
    connect(source, &Source::OnInventoryLoadFailed, facade, &Inventory::OnInventoryLoadFailed);
    // Started last, so that the facade is already connected when the controller begins to react to
    // logins.
    source->Init();
}

bool Inventory::isInventoryReady() {
    return Controller() && Controller()->isInventoryFetched();
}

bool Inventory::HasLoadFailed() {
    return Controller() && Controller()->HasLoadFailed();
}

void Inventory::Reload() {
    if (Controller())
        Controller()->ReloadInventory();
}

InventoryFuture Inventory::GetAllInventoryItems_Async(Callback<InventoryList> onReady) {
    // Until the merge, the future is resolved on the spot and onReady is not called. The
    // controller's own fetching of missing lists is therefore not reached from here.
    return isInventoryReady() ? Controller()->GetAllInventoryItems_Async(onReady) : InventoryFuture::Resolved({});
}

InventoryFuture Inventory::GetUnlockedInventoryItems_Async(Callback<InventoryList> onReady) {
    return isInventoryReady() ? Controller()->GetUnlockedInventoryItems_Async(onReady) : InventoryFuture::Resolved({});
}

QStringList Inventory::GetAllItemCategory() {
    return isInventoryReady() ? Controller()->GetAllItemCategory() : QStringList();
}

InventoryList Inventory::GetItemsInCategory(const QString& category) {
    return isInventoryReady() ? Controller()->GetItemsInCategory(category) : InventoryList();
}

void Inventory::UnlockItem(const InventoryEntryPtr& itemToUnlock, Callback<> onItemUnlocked, ErrorCallback onError,
                           Callback<> onStillChecking) {
    // Without a controller neither onItemUnlocked nor onError is called, so a caller must not wait
    // for one of them.
    if (Controller())
        Controller()->UnlockItem(itemToUnlock, onItemUnlocked, onError, onStillChecking);
}

void Inventory::EquipItem(const InventoryEntryPtr& entry, Callback<> onItemEquipped, ErrorCallback onError,
                          Callback<> onStillChecking) {
    if (Controller())
        Controller()->EquipItem(entry, onItemEquipped, onError, onStillChecking);
}

InventoryEntryPtr Inventory::GetEquippedItemForCategory(const QString& category) {
    return Controller() ? Controller()->GetEquippedItemForCategory(category) : nullptr;
}

void Inventory::GetAllEquippedItems(Callback<InventoryList> onFetched, ErrorCallback onError) {
    if (Controller())
        Controller()->GetAllEquippedItems(onFetched, onError);
}

QString Inventory::GetEquippedItemIdentifierForCategory(const ProfilePtr& profile, const QString& category) {
    // The lookup reads only the given profile; the controller is tested merely to tell whether
    // Init has run.
    if (Controller())
        return InventoryController::GetEquippedItemIdentifierForCategory(profile, category);
    Log::Error("inventory not initialized yet");
    return "default";
}

} // namespace KelvoPlugins
