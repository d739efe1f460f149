#pragma once

#include "board/setup/GameMaster.h"

/// The seat of an online player in the running match, or null.
inline APlayer* SeatOfPlayer(const QString& playerId) {
    const GameMaster* master = GameMaster::GetInstance();
    if (!master || playerId.isEmpty())
        return nullptr;
    for (APlayer* seat : master->GetAllInitializePlayers()) {
        if (seat && seat->IsSeated() && seat->GetInfo().playerId == playerId)
            return seat;
    }
    return nullptr;
}
