#pragma once

#include "board/Pieces.h"
#include "foundation/match/PlayerData.h"

#include <memory>

/// A seat's turn as an interface of its own. The seats are `APlayer`s, which do not take it.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual void InitializeTurnState() = 0;
    virtual void CleanUpTurnState() = 0;
    virtual void InteractWithDice() = 0;
    virtual void InteractWithPawn(APawn* pawn) = 0;
    virtual void Initialize(std::shared_ptr<PlayerInfo> playerInfo, int index) = 0;
    virtual PawnList GetInteractablePawns(int dice) = 0;
};
