#pragma once

#include "dice/choosers/BoardState.h"

#include <QHash>

/// The weight of a face, in percent.
struct DiceProbability {
    float probability = 0;
    int diceNo = 0;
};

struct DiceData {
    int maxSameDiceAllowed = 2;
    /// The chance of help, in percent, by the number of rolls in a row that moved nothing.
    QList<float> movementDiceProbabilities{16.66f, 30, 50, 70, 100};
};

/// When a seat is helped or held back, and how strongly. All in percent.
struct CompetitivenessData {
    float competitiveGap = 20;         ///< A seat that trails the leader by more is far behind.
    float minWinLoseRatioAllowed = 40; ///< A human who wins less often gets good values.
    float badDiceKillProbability = 6;
    float goodDiceKillProbability = 30;
    float badDiceSafePointChance = 6;
    float goodDiceSafePointChance = 16;
};

/// How the player has fared in this game mode.
struct WinRecord {
    bool isFirstGame = false;
    float winPercent = 0;
};

/// Chooses the values of one offline snakes-and-ladders game: it helps seats that trail and players who keep losing,
/// and holds the computer back in a first game. A search that finds no value gives `DiceValues::none`.
class NewDiceManipulation {
public:
    using Pawns = QList<PawnState>;
    using Condition = std::function<int()>;

    virtual ~NewDiceManipulation() = default;

    QList<DiceProbability> DiceProbabilities; ///< The ordinary roll; an empty table is filled with equal weights.
    DiceData diceData;
    CompetitivenessData competitivenessData;

    /// The value for the rolling seat, 1 to 6. Ask once for each turn: it goes into the seat's history.
    int GetDice(const BoardState& board, WinRecord record);

    // Strategies.
    int GetDiceBasedOnCompetitiveness(const BoardState& board, WinRecord record);
    int GetBadDice(const BoardState& board) const;
    int GetGoodDiceForKillingOther(const BoardState& board) const;
    int GetGoodDiceWithoutKillingOther(const BoardState& board) const;

    // Scans of the board. Where several pawns offer a value, the last one decides.
    virtual int GetDiceForReachingLadder(const BoardState& board) const;
    virtual int GetDiceForReachingSnake(const BoardState& board) const;
    int GetDiceForReachingSafePoint(const BoardState& board) const;
    int GetDiceForKillingOtherPawn(const BoardState& board, const Pawns& opponentPawns) const;
    int GetDiceThatWillAvoidKillingOtherPawns(const BoardState& board, const Pawns& opponentPawns) const;
    static int GetDiceToMoveUnmovedPawn(const BoardState& board);
    QList<int> GetDiceThatKillsOther(const BoardState& board, const Pawns& opponentPawns) const;
    int GetDiceThatKillsBotPawn(const BoardState& board) const;
    bool IsPawnKillable(int dice, const BoardState& board) const;
    static QList<int> GetDiceThatAvoidSafePoint(const BoardState& board);
    static int GetUnsafeDice(const BoardState& board);

    // Draws.
    static bool IsSuccess(float chance);
    /// The value of the first condition that finds one.
    static int GetDiceBasedOnConditions(const QList<Condition>& conditions);
    /// Always a face: any one, when the draw lies beyond the weights.
    static int GetDiceBasedOnProbability(QList<DiceProbability>& table);
    int GetDiceBasedOnProbabilityAvoidingKill(const BoardState& board, QList<DiceProbability> table,
                                              int retries = 20) const;
    int FilterOutDiceThatKillsOther(QList<int> values, const BoardState& board) const;
    /// Replaces a value that would come a third time in a row.
    int FilterOutSameDice(int value, int turnIndex);

    /// Scales the weights of the ordinary roll so that they add up to 100.
    void AutoAdjustProbability();
    void ResetProbability();

protected:
    /// The cell on which a pawn stands, counted so that the pawns of different seats can be compared.
    virtual int CellOf(const BoardState& board, PawnState pawn) const;

private:
    /// The value of every capture, own pawn by own pawn, repeats included.
    QList<int> Captures(const BoardState& board, const Pawns& ownPawns, const Pawns& opponentPawns) const;

    QHash<int, QList<int>> _previousDices;
    QHash<int, int> _playerUnmovedInfo;
};
