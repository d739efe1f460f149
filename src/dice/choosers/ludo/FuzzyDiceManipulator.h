#pragma once

#include "dice/choosers/ludo/FavourableDiceCalculator.h"
#include "dice/choosers/ludo/FuzzyInference.h"
#include "tools/remote/DiceConfig.h"

#include <map>

namespace DiceManupulator {

/// Chooses the values of one offline Ludo game, so that it stays close, keeps moving and is kind to the human seats.
class FuzzyDiceManipulator {
public:
    /// The six and rescue tables are fixed here for the whole game.
    explicit FuzzyDiceManipulator(std::shared_ptr<const DiceConfig> config = DiceConfig::BuiltIn());

    FuzzyInference fuzzyInference;
    FavourableDiceCalculator favourableDiceCalculator;

    /// The value for the rolling seat, 1 to 6. Ask once for each turn: it goes into the seat's history.
    int GetDice(const BoardState& board);
    /// Changes the kill chances at once.
    void HandleDiceDataUpdated(std::shared_ptr<const DiceConfig> config);

    /// The rolling seat's lead over the average of all seats, empty ones included.
    static float GetProgressGap(const BoardState& board);
    /// The number of good rolls among a seat's last ten; a seat with fewer rolls is credited with four more.
    int FindRecentDiceForPlayer(int turnIndex);
    /// Logs what the inference makes of the last choice's inputs, as an aid to tuning.
    void LogLastInference() const;

private:
    struct Inputs {
        float gapInput = 0;
        float rankInput = 0;
        /// Handed to the inference, which does not weigh it; nothing sets it.
        float timeDiffernceInput = 0;
        int diceOutcomesInput = 0;
    };

    struct SeatHistory {
        QList<int> values;
        QList<DiceOutCome> outcomes;
        int rollsSinceSix = 0;
        int immovableCount = 0;
    };

    /// The values that are still in the running. A forced choice is no longer the one that the inference asked for.
    struct Choice {
        QList<int> candidates;
        bool isForced = false;
    };

    float Infer() const;
    QList<int> GetCandidates(const BoardState& board, DiceOutCome outcome) const;
    void AssistHuman(const BoardState& board, Choice& choice) const;
    void RestrainComputer(const BoardState& board, Choice& choice) const;
    QList<int> NumbersToThatCameTwice(const SeatHistory& seat) const;
    int TryToGetSix(const SeatHistory& seat, int generatedDice) const;
    /// A value that moves a pawn, or `DiceValues::none`.
    int TryToMakeImmovablePawnMove(const BoardState& board, SeatHistory& seat) const;
    void Record(SeatHistory& seat, int value, DiceOutCome outcome, bool isForced);

    std::shared_ptr<const DiceConfig> _diceConfig;
    QList<float> probablityOfMovingPawnInEachCount;
    QList<float> probablityOfGettingSixEachCount;
    Inputs _inputs;
    QList<int> previousDiceRollDatas;
    std::map<int, SeatHistory> _seats;
};

} // namespace DiceManupulator
