/*
 * Installs two functions that ask the managers at each call, so newly equipped items count from
 * the next query.
 */
#include "app/wiring/BoardWiring.h"

#include "board/items/AvatarFrameManager.h"
#include "board/items/PawnManager.h"
#include "foundation/match/PlayerData.h"

void WireBoard() {
    EquippedIds::pawnId = [] { return PawnManager::Instance()->GetCurrentEquippedPawnId(); };
    EquippedIds::frameId = [] { return AvatarFrameManager::Instance()->GetCurrentEquippedFrameId(); };
}
