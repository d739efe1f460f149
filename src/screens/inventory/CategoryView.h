/*
 * Holds what QML shows of one inventory category and owns its cells, which the lists add and clear
 * through it.
 */
#pragma once

#include "screens/inventory/InventoryItem_UI.h"

/// One category of the inventory screen: its tab, and the cells of its section.
class CategoryView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inventory's lists make these")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)
    Q_PROPERTY(QList<InventoryItem_UI*> items READ Items NOTIFY itemsChanged)
public:
    explicit CategoryView(QObject* parent) : QObject(parent) {}

    QString Title() const { return _title; }
    void SetTitle(const QString& title);

    bool IsSelected() const { return _selected; }
    void SetSelectedMark() { SetSelected(true); }
    void CloseMark() { SetSelected(false); }

    const QList<InventoryItem_UI*>& Items() const { return allGeneratedItems; }
    // The returned cell still belongs to this view and must not be kept past the next
    // CleanUpInventory. Without a preview it ignores taps.
    InventoryItem_UI* AddInventoryItem(const KelvoPlugins::InventoryEntryPtr& entry,
                                       InventoryPreview* preview = nullptr);
    void CleanUpInventory();

signals:
    void titleChanged();
    void selectedChanged();
    void itemsChanged();

private:
    void SetSelected(bool selected);

    QString _title;
    // In the order they were added. Each is a child of this view, so any left over are deleted
    // with it.
    QList<InventoryItem_UI*> allGeneratedItems;
    bool _selected = false;
};
