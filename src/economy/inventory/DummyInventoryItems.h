/*
 * Looks up item templates by object name or by position in four lists that QML can set. Both
 * lookups turn a category word into its list through TemplatesOf, so an unknown word behaves like
 * an empty list and ends in a null pointer or an empty name.
 */
#pragma once

#include "foundation/objects/SingletonBehaviour.h"

/// Fixed lists of item templates, for trying out skins without an inventory.
class DummyInventoryItems : public SingletonBehaviour<DummyInventoryItems> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> diceTemplates MEMBER diceTemplates)
    Q_PROPERTY(QList<QObject*> pawnTemplates MEMBER pawnTemplates)
    Q_PROPERTY(QList<QObject*> avatarFrames MEMBER avatarFrames)
    Q_PROPERTY(QList<QObject*> boardTiles MEMBER boardTiles)
    /// The position, in every list, of the item that counts as equipped.
    Q_PROPERTY(int usedItem MEMBER usedItem)
public:
    QObject* GetItemWithIdentifier(const QString& category, const QString& identifier) const {
        const QList<QObject*> templates = TemplatesOf(category);
        // The first match wins when names repeat. Entries must not be null, since the projection
        // calls objectName on them.
        const auto found = std::ranges::find(templates, identifier, &QObject::objectName);
        return found == templates.end() ? nullptr : *found;
    }

    QString GetEquippedItemName(const QString& category) const {
        // QList::value gives null for a position outside the list, so usedItem = 3 with three
        // templates yields an empty name.
        const QObject* item = TemplatesOf(category).value(usedItem);
        return item ? item->objectName() : QString();
    }

private:
    QList<QObject*> TemplatesOf(const QString& category) const {
        const QHash<QString, QList<QObject*>> lists{
            {"Dice", diceTemplates}, {"Pawn", pawnTemplates}, {"Frame", avatarFrames}, {"Board", boardTiles}};
        return lists.value(category);
    }

    QList<QObject*> diceTemplates;
    QList<QObject*> pawnTemplates;
    QList<QObject*> avatarFrames;
    QList<QObject*> boardTiles;
    int usedItem = 0;
};
