#pragma once

#include "economy/inventory/InventoryItemsManager.h"

/// What the resolvers share: turning an identifier into an item of type `Item`, with a built-in default.
template <class Item>
class ItemResolver {
public:
    explicit ItemResolver(QString category) : _category(std::move(category)) {}

    QString EquippedId() const {
        const QString equipped = InventoryItemsManager::Instance()->GetEquippedItem(_category);
        return equipped.isEmpty() && defaultItem ? defaultItem->objectName() : equipped;
    }

    /// The default for an item that is unknown, not loaded or of another kind: online, ids come from other players.
    Item* Resolve(const QString& id) const {
        Item* item = isDebug ? debugItems.value(debugChoice)
                             : qobject_cast<Item*>(InventoryItemsManager::Instance()->GetItem(_category, id));
        return item ? item : defaultItem.data();
    }

    QPointer<Item> defaultItem;
    /// When set, the choice among `debugItems` replaces the inventory.
    bool isDebug = false;
    QList<Item*> debugItems;
    int debugChoice = 0;

private:
    QString _category;
};
