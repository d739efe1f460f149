/*
 * Supplies the equipped die's id, looked up afresh at each call.
 */
#include "app/wiring/DiceWiring.h"

#include "dice/die/DiceManager.h"
#include "foundation/match/PlayerData.h"

void WireDice() {
    EquippedIds::diceId = [] { return DiceManager::Instance()->GetCurrentEquippedDiceId(); };
}
