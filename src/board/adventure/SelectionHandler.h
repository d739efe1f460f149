#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/json/Json.h"

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QUrl>

/// One entry of a catalogue. Its object name is its identity.
class SelectableItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemName READ ItemName NOTIFY renamed)
    Q_PROPERTY(QUrl itemSprite MEMBER itemSprite NOTIFY changed)
public:
    SelectableItem() { connect(this, &QObject::objectNameChanged, this, &SelectableItem::renamed); }

    QString ItemName() const { return objectName(); }

    QUrl itemSprite;

signals:
    void renamed();
    void changed();
};

struct SelectedItemSave {
    QStringList selectedItemName; ///< By slot.
    JSON_RECORD(selectedItemName)
};

/// A catalogue, and for each of some slots the item chosen from it, remembered by name.
class SelectionHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int totalSelectableChar MEMBER _totalSelectableChar)
    Q_PROPERTY(QString saveKey MEMBER _saveKey)
    Q_PROPERTY(QQmlListProperty<SelectableItem> items READ ItemList CONSTANT)
public:
    /// Stores the choice at once. An unknown item or slot is ignored.
    void SelectItemWithIndex(int itemIndex, int slot);
    /// 0 for an unknown slot, or a stored name that the catalogue lacks.
    int GetCurrentSelectedItemIndex(int slot) const { return std::max(IndexOf(GetCurrentSelectedItemName(slot)), 0); }
    QString GetCurrentSelectedItemName(int slot) const { return _selectedItemSave.selectedItemName.value(slot); }

    const QList<SelectableItem*>& Items() const { return _items; }
    /// -1 for an unknown name.
    int IndexOf(const QString& itemName) const;

    template <class T>
    T* GetItemFromIndex(int index) const {
        return qobject_cast<T*>(_items.value(index));
    }

signals:
    void onCharacterSelectionUpdated();

protected:
    void OnCreate() override;

private:
    QQmlListProperty<SelectableItem> ItemList() { return {this, &_items}; }

    int _totalSelectableChar = 0;
    QString _saveKey = QStringLiteral("KeyItemSave");
    QList<SelectableItem*> _items;
    SelectedItemSave _selectedItemSave;
};

/// Shows a handler's catalogue: one copy of `itemTemplate` for each entry, in catalogue order, given its `itemImage`,
/// `itemText` and `itemIndex`. What a tap on a copy does is the template's affair.
class UISelectionItemGenerator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SelectionHandler* selectionHandler MEMBER _selectionHandler)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _itemTemplate)
    Q_PROPERTY(QQuickItem* itemSpawnParent MEMBER _itemSpawnParent)
protected:
    void OnStart() override;

private:
    QPointer<SelectionHandler> _selectionHandler;
    QQmlComponent* _itemTemplate = nullptr;
    QQuickItem* _itemSpawnParent = nullptr;
};
