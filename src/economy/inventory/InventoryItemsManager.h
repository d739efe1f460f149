#pragma once

#include "foundation/objects/SingletonBehaviour.h"

/// Where the game learns what the player has equipped, and finds the template of an item.
class InventoryItemsManager : public SingletonBehaviour<InventoryItemsManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null for an identifier whose template is not loaded. The category is not consulted.
    QObject* GetItem(const QString& /*category*/, const QString& identifier) const {
        return AllInventoryItems.value(identifier);
    }

    /// Empty when nothing is known to be equipped.
    QString GetEquippedItem(const QString& category) const { return equippedItems.value(category); }

    QHash<QString, QPointer<QObject>> AllInventoryItems; ///< By identifier.
    QHash<QString, QString> equippedItems;               ///< Identifiers by category.
};
