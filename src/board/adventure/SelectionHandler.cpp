/*
 * Remembers by name which catalogue item each slot has chosen, and fills a view with the
 * catalogue. Choices are read from Preferences on creation and written back with each valid
 * selection, after which the change is signalled.
 */
#include "board/adventure/SelectionHandler.h"

#include "engine/scene/SceneObjects.h"
#include "platform/storage/Preferences.h"

void SelectionHandler::OnCreate() {
    _selectedItemSave = Preferences::GetRecord<SelectedItemSave>(_saveKey).value_or(SelectedItemSave());
    // Slots without a stored choice start on different items.
    QStringList& names = _selectedItemSave.selectedItemName;
    // With items A and B and nothing stored, three slots get A, B, A. These defaults aren't saved
    // here. An empty catalogue must skip the loop, as the modulo would divide by zero.
    while (names.size() < _totalSelectableChar && !_items.isEmpty())
        names.append(_items[names.size() % _items.size()]->ItemName());
}

void SelectionHandler::SelectItemWithIndex(int itemIndex, int slot) {
    QStringList& names = _selectedItemSave.selectedItemName;
    // value() yields null for an index outside the catalogue, negative ones included.
    if (!_items.value(itemIndex) || slot < 0 || slot >= names.size())
        return;
    names[slot] = _items[itemIndex]->ItemName();
    Preferences::SetRecord(_saveKey, _selectedItemSave);
    emit onCharacterSelectionUpdated();
}

int SelectionHandler::IndexOf(const QString& itemName) const {
    // Of several items with the same name, the first one is found.
    const auto item = std::ranges::find(_items, itemName, &SelectableItem::ItemName);
    return item == _items.end() ? -1 : static_cast<int>(item - _items.begin());
}

void UISelectionItemGenerator::OnStart() {
    if (!_selectionHandler)
        return;
    // Read once at start, so items added later get no copy.
    const QList<SelectableItem*>& items = _selectionHandler->Items();
    for (int index = 0; index < items.size(); ++index) {
        Instantiate(_itemTemplate, _itemSpawnParent,
                    {{"itemImage", items[index]->itemSprite}, {"itemText", items[index]->ItemName()}, {"itemIndex", index}});
    }
}
