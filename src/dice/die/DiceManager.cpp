/*
 * Picks a die's template in a fixed order: the debug choice, then the inventory's item, then the
 * built-in plain die, so the caller gets a template in every case.
 */
#include "dice/die/DiceManager.h"

#include "economy/inventory/InventoryItemsManager.h"

namespace {

const QString category = QStringLiteral("Dice");

} // namespace

DiceManager::DiceManager() {
    _defaultDiceTemplate.setObjectName("plain.dice");
    _defaultDiceTemplate.source = QmlFile("Dice/looks/PlainDie.qml");
}

const DieTemplate& DiceManager::GetDiceTemplateWithId(const QString& diceId) const {
    // An index outside `allDice` gives null here, and the lookup goes on as if debug were off.
    if (const DieTemplate* forced = _isDebug ? _allDice.value(_returnDice) : nullptr)
        return *forced;
    // The cast gives null both for a missing item and for one of another type.
    if (const auto* item = qobject_cast<DieTemplate*>(InventoryItemsManager::Instance()->GetItem(category, diceId)))
        return *item;
    Log::Info("using default dice");
    return _defaultDiceTemplate;
}

QString DiceManager::GetCurrentEquippedDiceId() const {
    const QString equipped = InventoryItemsManager::Instance()->GetEquippedItem(category);
    return equipped.isEmpty() ? _defaultDiceTemplate.objectName() : equipped;
}
