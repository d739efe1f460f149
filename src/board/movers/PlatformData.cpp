/*
 * Keeps index lists parallel to platforms, so one position finds a mover's start and end.
 */
#include "board/movers/PlatformData.h"

void PlatformData::InitializePlatforms() {
    for (const AMover* mover : std::as_const(platforms)) {
        startIndex.append(mover->startPos);
        endIndex.append(mover->endPos);
    }
}

void PlatformData::InteractAtPos(int interactIndex, WorldObject* pawn, Callback<int> completeAction) const {
    // An unknown index gives position -1, for which value returns null.
    if (AMover* mover = platforms.value(startIndex.indexOf(interactIndex)))
        mover->Move(pawn, std::move(completeAction));
    else
        completeAction(none);
}
