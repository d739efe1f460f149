#pragma once

#include "dice/choosers/DiceValues.h"
#include "dice/choosers/snakes/NewDiceManipulation.h"

/// The snakes-and-ladders chooser for a Ludo board, which has no movers and on which each seat counts its own cells.
class NewDiceManipulationLudo : public NewDiceManipulation {
public:
    int GetDiceForReachingLadder(const BoardState&) const override { return DiceValues::none; }
    int GetDiceForReachingSnake(const BoardState&) const override { return DiceValues::none; }

protected:
    int CellOf(const BoardState& board, PawnState pawn) const override { return board.SharedIndex(pawn); }
};
