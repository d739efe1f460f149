/*
 * Rolls plain dice until a seat has gone without moving for several turns, then helps its first
 * unfinished pawn.
 */
#include "dice/choosers/older/DiceManipulator.h"

#include "dice/choosers/DiceValues.h"

int DiceManipulator::GetManipulatedDice(const BoardState& board) {
    int& unmovedTurns = _unmovedTurns[board.current];
    unmovedTurns = board.Player().hasMoved ? 0 : unmovedTurns + 1;
    // With the default of 3 the draw lies between 3 and 5, so a count of 3 never brings help and a
    // count of 6 always does.
    if (DiceValues::Between(maxNotMovedStateAllowed, maxNotMovedStateAllowed + 2) >= unmovedTurns)
        return DiceValues::Any();

    for (PawnState pawn : board.OwnPawns()) {
        const int distance = board.lastIndex - pawn.index;
        if (distance > 0)
            return pawn.IsOnBoard() ? DiceValues::Between(1, std::clamp(distance - 1, 1, 6)) : 6;
    }
    return 0;
}

int DiceManipulator::GetDiceFromQueue(int dice) {
    _dices.enqueue(dice);
    return dice;
}
