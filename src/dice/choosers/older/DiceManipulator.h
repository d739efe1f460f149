#pragma once

#include "dice/choosers/BoardState.h"

#include <QHash>
#include <QQueue>

/// The oldest chooser: plain dice, with help for a seat that has not moved for a few turns. No scene uses it.
class DiceManipulator {
public:
    /// 0 when help is due and every pawn has finished.
    int GetManipulatedDice(const BoardState& board);
    /// Notes a value and gives it back.
    int GetDiceFromQueue(int dice);

    int maxNotMovedStateAllowed = 3;

private:
    QQueue<int> _dices;
    QHash<int, int> _unmovedTurns;
};
