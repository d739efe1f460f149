#pragma once

#include "match/bots/PawnChoice.h"

/// The pawn that this device picks in an online match without a tap: for the player who is away, and for a computer
/// seat when the server asks.
namespace OnlineBotLogic {

/// Null when no pawn can move. Makes `dice` the turn's value.
APawn* GetBestPawnToMove(APlayer& currentTurnPlayer, int dice);

/// The place in `choice.movable`, which must not be empty.
int Choose(const PawnChoice& choice, bool isLudo);

} // namespace OnlineBotLogic
