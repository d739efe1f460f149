/*
 * Keeps track of which item each category has in use, on the holders in CategoryManagers and, for
 * five named categories, in the preferences. The inventory load, a confirmed equip and the
 * player's own choice all end in OnItemEquipped, which does the recording. Only EquipItem and
 * ClaimIfDefault send anything to the server. A category without a live holder is left unrecorded.
 */
#include "economy/inventory/InventoryItemsManager.h"

#include "economy/inventory/Inventory.h"
#include "platform/storage/Preferences.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

QObject* InventoryItemsManager::GetItem(const QString& /*category*/, const QString& identifier) const {
    return GetItemWithIdentifier(identifier);
}

QString InventoryItemsManager::GetEquippedItem(const QString& category) const {
    // Asks the inventory, not the holders, so it does not depend on a screen being there.
    if (const InventoryEntryPtr entry = Inventory::GetEquippedItemForCategory(category))
        return entry->item.identifier;
    Log::Info("could not get equipped item");
    return {};
}

bool InventoryItemsManager::IsDefaultItem(const QString& identifier) {
    static const QStringList defaultItems{"chess.pawn", "default.board", "plain.dice", "wooden.frame"};
    return defaultItems.contains(identifier);
}

QObject* InventoryItemsManager::FindBuiltInItem(const QString& identifier) const {
    // Qt takes a null name as a match for every child, so an empty identifier has to be stopped
    // before the search.
    return identifier.isEmpty() ? nullptr : Item()->findChild<QObject*>(identifier, Qt::FindDirectChildrenOnly);
}

void InventoryItemsManager::InventoryLoaded() {
    // What the server lists as in use is only marked: telling the server again would change nothing.
    const auto markAll = [this](const InventoryList& equipped) {
        for (const InventoryEntryPtr& entry : equipped)
            Mark(entry);
    };
    Inventory::GetAllEquippedItems({this, markAll});

    for (const CategoryManager* holder : std::as_const(CategoryManagers)) {
        // A holder that ended with its screen reads as null here, and the empty list then skips
        // the body that uses it.
        for (const InventoryEntryPtr& entry : holder ? holder->CategoryInventoryData : InventoryList()) {
            ClaimIfDefault(entry, holder->CategoryIdentifier);
            // A holder that already shows this item is passed over, which spares a second write
            // and a second move of the mark.
            if (entry->equipped && holder->equippedItem != entry->item.identifier)
                Mark(entry);
        }
    }
}

void InventoryItemsManager::ClaimIfDefault(const InventoryEntryPtr& entry, const QString& category) {
    if (entry->unlocked || !IsDefaultItem(entry->item.identifier) ||
        !Inventory::GetEquippedItemIdentifierForCategory(Profile::GetMyProfileData(), category).isEmpty())
        return;
    // Each step starts from the callback of the one before: unlock, then equip, then mark.
    const auto equip = [this, entry] { Inventory::EquipItem(entry, {this, [this, entry] { Mark(entry); }}); };
    Inventory::UnlockItem(entry, {this, equip});
}

void InventoryItemsManager::OnItemEquipped(const QString& category, const QString& identifier) {
    CategoryManager* holder = HolderOf(category);
    if (!holder)
        return;
    holder->equippedItem = identifier;
    // The category is the server's text, and must not be able to name any other preference.
    if (QStringList{"Pawn", "Dice", "Board", "Frame", "Character"}.contains(category))
        Preferences::SetString(category, identifier);
    holder->SetSelectionMark(category);
}

void InventoryItemsManager::EquipItem(const InventoryEntryPtr& entry) {
    if (!HolderOf(entry->item.category.identifier))
        return;
    // Marked before the request goes out, so the selection moves without waiting for the reply.
    Mark(entry);
    Inventory::EquipItem(entry, {this, [] { Log::Info("Equipped"); }});
}

void InventoryItemsManager::Mark(const InventoryEntryPtr& entry) {
    OnItemEquipped(entry->item.category.identifier, entry->item.identifier);
}

CategoryManager* InventoryItemsManager::HolderOf(const QString& category) const {
    for (CategoryManager* holder : CategoryManagers) {
        if (holder && holder->CategoryIdentifier == category)
            return holder;
    }
    return nullptr;
}
