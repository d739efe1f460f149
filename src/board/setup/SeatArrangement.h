#pragma once

#include "foundation/match/PlayerData.h"

/// The rules that turn a chosen configuration into the four seats of a match.
namespace SeatArrangement {

/// The seats that are not empty.
int CountPlayers(const PlayerData& match);
/// Gives each seat whose colour is taken or unselected the first free one of Red, Blue, Green and Yellow.
void FixDuplicateColors(PlayerData& match);
/// Seat 0 is the player; the computer sits opposite, then on the other seats.
void SeatComputerPlayers(PlayerData& match);
/// Brings the colours into the board's order from seat 0's: against the computer by recolouring the seats, otherwise
/// by moving them.
void ReArrangeColorForLudoGame(PlayerData& match);

} // namespace SeatArrangement
