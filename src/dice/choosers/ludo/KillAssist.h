#pragma once

#include "dice/choosers/BoardState.h"

/// Help with captures. It is counted over all games on this device, and grows rarer as the count rises.
namespace KillAssist {

int Count();
void CountOne();
/// Whether to help this time: one time in two at first, one in ten from a count of 80.
bool IsDue();

// Judging a value that is already drawn.

/// The distances to the opponents' pawns ahead, however far their seats have come.
QList<int> GetNearestOpponentPawn(const BoardState& board);
bool CanKillOtherPawn(const BoardState& board, int dice);
bool IsKillingHuman(const BoardState& board, int rolledNumber);
bool IsKillingBot(const BoardState& board, int rolledNumber);
bool IsPlayerWininngWithHighMargin(const BoardState& board);
int GetTotalPlayersPlayingTheGame(const BoardState& board);

/// Against the computer, now and then swaps a value for one that captures, or a small one for a bigger one.
int HelpForPlayerPlayingWithBots(const BoardState& board, int rolledNumber);
/// Draws a capturing value again, the more often the more seats are playing.
int CheckForKill(const BoardState& board, int rolledNumber);

} // namespace KillAssist
