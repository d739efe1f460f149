/*
 * Creates and discards the cells of one category and signals QML when its title, selection or list
 * changes.
 */
#include "screens/inventory/CategoryView.h"

#include "engine/core/Log.h"

void CategoryView::SetTitle(const QString& title) {
    _title = title;
    emit titleChanged();
}

void CategoryView::SetSelected(bool selected) {
    // exchange returns the old value, so setting the same state again stays silent.
    if (std::exchange(_selected, selected) != selected)
        emit selectedChanged();
}

InventoryItem_UI* CategoryView::AddInventoryItem(const KelvoPlugins::InventoryEntryPtr& entry,
                                                 InventoryPreview* preview) {
    Log::Info("Item generated " + entry->item.id);
    auto* cell = new InventoryItem_UI(this);
    cell->UpdateInventoryView(entry, preview);
    allGeneratedItems.append(cell);
    emit itemsChanged();
    return cell;
}

void CategoryView::CleanUpInventory() {
    // The list is emptied and announced first, so that QML lets go of the cells before deleteLater
    // frees them.
    const QList<InventoryItem_UI*> cells = std::exchange(allGeneratedItems, {});
    emit itemsChanged();
    for (InventoryItem_UI* cell : cells)
        cell->deleteLater();
    Log::Info("inventory category " + _title + " cleared");
}
