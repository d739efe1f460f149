#pragma once

#include "board/seats/PlayerCurrentGameplayStats.h"
#include "dice/choosers/BoardState.h"

/// What `DiceManipulation` reads from and writes into the rolling seat's statistics.
class SeatLuck {
public:
    SeatLuck(PlayerCurrentGameplayStats& stats, const BoardState& board) : stats(stats), board(board) {}

    static bool IsSuccess(float chance);

    void MakeStatsVeryHigh() { SetProfile(100, 70, 0, 50); }
    void MakeStatsVeryLow() { SetProfile(30, 30, 2, 0); }
    void MakeStatsBelowAverage() { SetProfile(30, 30, 4, 16); }
    void MakeStatsDefault() { SetProfile(50, 50, 2, 20); }

    void SaveCurrentRolledDice(int dice);
    /// Spends the ladder luck when the value reaches a ladder, and adds to it otherwise.
    void CheckIfCanReachRewardingPlatform(int dice);
    void IncrementRewardingPlatformLuck();
    void ResetRewardingPlatformLuck() { stats.rewardingPlatformLuck = 0; }
    void IncrementNoMovementLuck();

    QList<int> GetUsableDice() const;
    /// The big values when the seat's recent ones were mostly small, else the small ones.
    QList<int> GetBalancedDice() const;
    QList<int> GetDiceForSteppingOnRewardingPlatform() const;
    QList<int> GetSnakeReachingDices() const;
    /// The values that land on an opponent, at once or at the end of a ladder or snake.
    QList<int> GetDiceToKillOpponent() const;
    bool IsPawnKilledWithProvidedDice(int dice) const { return GetDiceToKillOpponent().contains(dice); }

    PlayerCurrentGameplayStats& stats;
    const BoardState& board;

private:
    void SetProfile(float snakeAvoidChance, float luckMaxCap, int maxSnakeStepAllowed, int killChance);
    /// The values that take some pawn on the board to a wanted cell.
    QList<int> ValuesReaching(const std::function<bool(int cell)>& isWanted) const;
};

/// Appends a value, after dropping the oldest from a queue that holds more than `limit`.
void RememberDice(QQueue<int>& queue, int dice, int limit);
