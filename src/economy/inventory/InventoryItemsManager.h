#pragma once

#include "economy/inventory/CategoryManager.h"
#include "foundation/objects/SingletonBehaviour.h"

/// Where the game learns what the player has equipped, and finds the template of an item.
/// The built-in templates are declared beside it, each named by its item's identifier.
class InventoryItemsManager : public SingletonBehaviour<InventoryItemsManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null for an identifier whose template is not loaded. The category is not consulted.
    QObject* GetItem(const QString& category, const QString& identifier) const;
    QObject* GetItemWithIdentifier(const QString& identifier) const { return AllInventoryItems.value(identifier); }
    /// Empty when nothing is known to be equipped.
    QString GetEquippedItem(const QString& category) const;
    static bool IsDefaultItem(const QString& identifier);

    /// Null for an item that this version of the app does not know.
    QObject* FindBuiltInItem(const QString& identifier) const;

    /// Marks what is equipped, and gives the player the default of a category that has nothing in use.
    void InventoryLoaded();
    /// Moves the mark after an equip that the server has confirmed.
    void OnItemEquipped(const QString& category, const QString& identifier);
    /// Moves the mark and tells the server. Does nothing for a category that no screen holds.
    void EquipItem(const KelvoPlugins::InventoryEntryPtr& entry);

    QHash<QString, QPointer<QObject>> AllInventoryItems; ///< The loaded templates, by identifier.
    /// The inventory screen's; they end with it.
    QList<QPointer<CategoryManager>> CategoryManagers;

protected:
    void OnStart() override { InventoryLoaded(); }

private:
    CategoryManager* HolderOf(const QString& category) const;
    void ClaimIfDefault(const KelvoPlugins::InventoryEntryPtr& entry, const QString& category);
    /// Marks an item that the server already has in use.
    void Mark(const KelvoPlugins::InventoryEntryPtr& entry);
};
