#pragma once

#include "board/saves/GameWinLoseInfo.h"
#include "dice/choosers/older/SeatLuck.h"

#include <optional>

/// The older snakes-and-ladders chooser: a chain of filters over a random value. No scene uses it.
class DiceManipulation {
public:
    /// Reads the stored wins and games, and counts a first game there. The first value does it if nobody has.
    void Initialize();

    int GetManipulatedDice(const BoardState& board, PlayerCurrentGameplayStats& stats);
    /// Evens out a run of small or big values. Not part of the chain.
    int FilterBalancedDice(const SeatLuck& seat, int dice) const;

    float minWinRatioAllowed = 25;
    float maxWinRatioAllowed = 75;
    int minNoMoveAllowed = 0;
    int maxSameDiceAllowed = 2;
    float balancedDiceChance = 75;

private:
    void ChooseProfile(SeatLuck& seat) const;
    int FilterUnmovedHelp(SeatLuck& seat, int dice) const;
    int FilterSameDice(const SeatLuck& seat, int dice) const;

    std::optional<GameWinLoseInfo> _gameWinLoseInfo;
    float winRatio = 0;
    QQueue<int> previousRolledDice;
};
