#pragma once

#include "dice/choosers/BoardState.h"

#include <QHash>

namespace DiceManupulator {

struct ManipulationSettings {
    /// The progress that a seat needs before its pawns count as targets or threats.
    int progressPercentageOfOpponentPawnToGetKilled = 30;
    int maxDiceRollsBeforeWhichSixShouldBeGiven = 6;
    /// That a seat with an opponent close behind gets one more big number among its good values.
    float chanceOfGettingBigNumber = 0.5f;
    bool canGetSixAtFirstRoll = false;
};

/// The values that land on an opponent, each once, in order of discovery.
struct DiceKillData {
    QList<int> botKillDice;
    QList<int> playerKillDice;
    QList<int> allKillDice;
};

/// Reads from a Ludo board which values would do the rolling seat good. Distances never wrap around the track.
class FavourableDiceCalculator {
public:
    ManipulationSettings settings;

    /// Values that reach the finish or a star, seldom those that capture, and always a big number.
    QList<int> GetGoodDices(const BoardState& board) const;
    /// The values below six that a fresh good set lacks.
    QList<int> GetBadDices(const BoardState& board) const;

    static QList<int> GetNearestHome(const BoardState& board);
    static QList<int> GetNearestStar(const BoardState& board);
    /// The distances to the pawns of well-advanced seats, ahead or behind.
    QList<int> GetNearestOpponentPawn(const BoardState& board, bool forward) const;
    QList<int> DontGetNearestOpponentPawn(const BoardState& board) const;
    /// Safe cells make no difference here.
    static DiceKillData GetDiceToKillOtherPawns(const BoardState& board);
    /// The opponents' pawns that have left their first cell.
    static QList<PawnState> GetOpponentPawns(const BoardState& board);

    /// A draw whose chance of a six grows with every call for that seat.
    int TryToGetSix(int turnIndex);

    static void ConsoleOutput(const QString& msg);

private:
    QHash<int, int> _diceRollCountOfEachPlayers;
};

} // namespace DiceManupulator
