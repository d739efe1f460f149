/*
 * Picks one Ludo roll in stages, where a later stage can overrule an earlier one. GetDice feeds
 * the seat's lead, favours and recent luck to the fuzzy inference, turns the answer into candidate
 * faces, and lets the capture rules for humans or computers edit them. It then bars repeated
 * faces, may put a six in place of the draw, and may rescue a seat that cannot move. Record stores
 * the result last, for the luck, repeat and six rules of later calls. The count of assists lives
 * in KillAssist, outside the object.
 */
#include "dice/choosers/ludo/FuzzyDiceManipulator.h"

#include "dice/choosers/DiceValues.h"
#include "dice/choosers/Utils.h"
#include "dice/choosers/ludo/KillAssist.h"
#include "engine/core/Log.h"

#include <cmath>

namespace DiceManupulator {

namespace {

constexpr float middleRank = 5;
constexpr qsizetype recentRolls = 10;
constexpr int beginnersLuck = 4;

DiceOutCome Classify(float outcome) {
    if (Utils::IsInRangeOf(outcome, 1.f, 1.75f))
        return DiceOutCome::bad;
    if (Utils::IsInRangeOf(outcome, 1.75f, 2.25f))
        return DiceOutCome::neutral;
    // Reached from 2.25 up, and also by a result that is not a number, since both range tests are
    // false for it.
    return DiceOutCome::good;
}

/// Without its tables a game could stall for a very long time, so a missing one is the built-in one.
QList<float> TableOf(const DiceConfig& config, QList<float> DiceManipulationData::*table) {
    if (config.diceData && !(*config.diceData.*table).isEmpty())
        return *config.diceData.*table;
    return *DiceConfig::BuiltIn()->diceData.*table;
}

} // namespace

// The tables are read through _diceConfig because config has been moved from by then, so
// _diceConfig must stay declared before them.
FuzzyDiceManipulator::FuzzyDiceManipulator(std::shared_ptr<const DiceConfig> config)
    : _diceConfig(std::move(config)),
      probablityOfMovingPawnInEachCount(TableOf(*_diceConfig, &DiceManipulationData::moveProbChance)),
      probablityOfGettingSixEachCount(TableOf(*_diceConfig, &DiceManipulationData::sixProbChance)) {}

int FuzzyDiceManipulator::GetDice(const BoardState& board) {
    const SeatState& player = board.Player();
    // This reference must survive further lookups in _seats, such as the one in
    // FindRecentDiceForPlayer; std::map keeps it valid when entries are added.
    SeatHistory& seat = _seats[board.current];
    // A positive favour makes the seat look worse off than it is, which earns better rolls: a lead
    // of 15 with a gapFavour of 10 counts as 5.
    _inputs = {.gapInput = GetProgressGap(board) - player.gapFavour,
               .rankInput = middleRank - player.rankFavour,
               .diceOutcomesInput = FindRecentDiceForPlayer(board.current)};
    const DiceOutCome outcome = Classify(Infer());

    Choice choice{GetCandidates(board, outcome)};
    if (player.IsHuman())
        AssistHuman(board, choice);
    else
        RestrainComputer(board, choice);

    const QList<int> cameTwice = NumbersToThatCameTwice(seat);
    // This comes after the capture rules, so a face they chose can still be struck out.
    choice.candidates.removeIf([&](int value) { return cameTwice.contains(value); });
    if (choice.candidates.isEmpty()) {
        Log::Info("There are no dice in the list");
        // At most two faces are barred, so at least four remain and the draw below cannot return
        // none.
        choice = {DiceValues::Except(cameTwice), true};
    }
    int value = DiceValues::AnyOf(choice.candidates);

    if (!cameTwice.contains(6)) {
        value = TryToGetSix(seat, value);
        choice.isForced = true;
    }
    // The rescue comes last and looks only at what can move, so it may bring back a face barred as
    // a repeat.
    if (!board.hasMovablePawn(value)) {
        if (const int rescue = TryToMakeImmovablePawnMove(board, seat); rescue != DiceValues::none) {
            value = rescue;
            choice.isForced = true;
        }
    }

    Record(seat, value, outcome, choice.isForced);
    return value;
}

void FuzzyDiceManipulator::HandleDiceDataUpdated(std::shared_ptr<const DiceConfig> config) {
    // The pointer must not be null, because the capture rules dereference it on the next roll.
    _diceConfig = std::move(config);
}

float FuzzyDiceManipulator::GetProgressGap(const BoardState& board) {
    float sum = 0;
    for (const SeatState& seat : board.seats)
        sum += seat.progress;
    return board.Player().progress - sum / static_cast<float>(board.seats.size());
}

int FuzzyDiceManipulator::FindRecentDiceForPlayer(int turnIndex) {
    const QList<DiceOutCome>& outcomes = _seats[turnIndex].outcomes;
    const auto lucky = outcomes.last(std::min(outcomes.size(), recentRolls)).count(DiceOutCome::good);
    // A seat's first roll gets 0 + 4 = 4, which the built-in sets rate as partly neutral and
    // neither good nor bad.
    return static_cast<int>(lucky) + (outcomes.size() < recentRolls ? beginnersLuck : 0);
}

void FuzzyDiceManipulator::LogLastInference() const {
    Log::Info(QString("(%1, %2)").arg(_inputs.gapInput).arg(Infer()));
}

float FuzzyDiceManipulator::Infer() const {
    return fuzzyInference.FindOutcome(_inputs.gapInput, _inputs.rankInput, _inputs.timeDiffernceInput,
                                      static_cast<float>(_inputs.diceOutcomesInput));
}

QList<int> FuzzyDiceManipulator::GetCandidates(const BoardState& board, DiceOutCome outcome) const {
    if (outcome == DiceOutCome::bad) {
        Log::Info("bad");
        return favourableDiceCalculator.GetBadDices(board);
    }
    if (outcome == DiceOutCome::neutral) {
        Log::Info("neutral");
        return {DiceValues::Any()};
    }
    Log::Info("good");
    return favourableDiceCalculator.GetGoodDices(board);
}

void FuzzyDiceManipulator::AssistHuman(const BoardState& board, Choice& choice) const {
    if (static_cast<float>(KillAssist::Count()) >= _diceConfig->maxHelpAssist || !KillAssist::IsDue())
        return;
    const QList<int> captures = FavourableDiceCalculator::GetDiceToKillOtherPawns(board).botKillDice;
    if (captures.isEmpty())
        return;
    choice = {{DiceValues::AnyOf(captures)}, true};
    KillAssist::CountOne();
}

void FuzzyDiceManipulator::RestrainComputer(const BoardState& board, Choice& choice) const {
    const DiceConfig& config = *_diceConfig;
    const DiceKillData kills = FavourableDiceCalculator::GetDiceToKillOtherPawns(board);
    if (Utils::ProbabilisticBoolean(config.chanceToKillOtherBotPawnsByBot)) {
        // With no bot in reach this list is empty, and GetDice then draws from the faces that are
        // not barred.
        choice.candidates = kills.botKillDice;
        return;
    }

    const auto assists = static_cast<float>(KillAssist::Count());
    // This feeds the chance of sparing humans, which slides from maxKillChanceForBot to
    // minKillChanceForBot as the count nears maxHelpAssist: with 0.8 and 0.2, 10 assists out of 20
    // give 0.5. A maxHelpAssist of 0 takes the other branch, so it is not divided by.
    const float usedUp = assists < config.maxHelpAssist ? assists / config.maxHelpAssist : 1;
    if (!Utils::ProbabilisticBoolean(std::lerp(config.maxKillChanceForBot, config.minKillChanceForBot, usedUp)))
        return;
    choice.candidates.removeIf([&](int value) { return kills.playerKillDice.contains(value); });
    if (choice.candidates.isEmpty())
        choice = {{DiceValues::AnyExcept(kills.playerKillDice)}, true};
    else
        KillAssist::CountOne();
}

QList<int> FuzzyDiceManipulator::NumbersToThatCameTwice(const SeatHistory& seat) const {
    QList<int> repeated;
    // The first list holds the rolls of all seats, the second this seat's own; rolls of 1, 4, 4 in
    // either bar a 4.
    for (const QList<int>* values : {&previousDiceRollDatas, &seat.values}) {
        if (values->size() > 2 && values->last() == values->at(values->size() - 2))
            DiceValues::Collect(repeated, values->last());
    }
    return repeated;
}

int FuzzyDiceManipulator::TryToGetSix(const SeatHistory& seat, int generatedDice) const {
    const float chance = DiceValues::ChanceAt(probablityOfGettingSixEachCount, seat.rollsSinceSix);
    return Utils::ProbabilisticBoolean(chance) ? 6 : generatedDice;
}

int FuzzyDiceManipulator::TryToMakeImmovablePawnMove(const BoardState& board, SeatHistory& seat) const {
    const QList<int> movable = DiceValues::Where(board.hasMovablePawn);
    const float chance = DiceValues::ChanceAt(probablityOfMovingPawnInEachCount, seat.immovableCount);
    Log::Info("probability to move " + QString::number(chance));

    const int rescue = Utils::ProbabilisticBoolean(chance) ? DiceValues::AnyOf(movable) : DiceValues::none;
    // Only a rescue resets the count. If no face moves a pawn, AnyOf gives none even when the
    // chance came up, and the count still grows.
    seat.immovableCount = rescue == DiceValues::none ? seat.immovableCount + 1 : 0;
    Log::Info("immovable count " + QString::number(seat.immovableCount));
    return rescue;
}

void FuzzyDiceManipulator::Record(SeatHistory& seat, int value, DiceOutCome outcome, bool isForced) {
    if (isForced)
        outcome = value == 6 ? DiceOutCome::good : DiceOutCome::bad;
    seat.outcomes.append(outcome);
    seat.values.append(value);
    seat.rollsSinceSix = value == 6 ? 0 : seat.rollsSinceSix + 1;
    previousDiceRollDatas.append(value);
}

} // namespace DiceManupulator
