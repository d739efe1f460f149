/*
 * Chooses one value per turn from a strategy, with a weighted roll to fall back on.
 * GetDiceBasedOnCompetitiveness picks the strategy from the win record and the seats' progress;
 * the strategies for good and bad dice build ordered lists of board searches, of which the first
 * to find a value wins. GetDice then lets help for a stuck seat override the result, fills a gap
 * with the ordinary roll and breaks up repeats. The history and the count of unmoved rolls are
 * kept per seat between calls, so one object has to serve the whole game.
 */
#include "dice/choosers/snakes/NewDiceManipulation.h"

#include "dice/choosers/DiceValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using DiceValues::none;

namespace {

// FilterOutSameDice compares the length of this history with maxSameDiceAllowed, so a limit above
// 2 is never met unless this grows with it.
constexpr qsizetype rememberedValues = 2;
constexpr int badDiceRetries = 100;

QList<DiceProbability> EqualWeights() {
    QList<DiceProbability> table;
    for (int face = 1; face <= 6; ++face)
        table.append({16.666666f, face});
    return table;
}

/// The smallest value that takes a pawn to a wanted cell, for the last pawn that has one.
int FindReach(const QList<PawnState>& pawns, const std::function<bool(PawnState landed)>& isWanted) {
    int found = none;
    // The result so far is the default of `value(0, found)`, so a pawn without a match leaves it
    // alone. Pawns on 3 and 10 with wanted cells 7 and 15 give 4, then 5.
    for (PawnState pawn : pawns)
        found = DiceValues::Where([&](int value) { return isWanted({pawn.seat, pawn.index + value}); }).value(0, found);
    return found;
}

} // namespace

int NewDiceManipulation::GetDice(const BoardState& board, WinRecord record) {
    int value = GetDiceBasedOnCompetitiveness(board, record);

    // This reference points into the hash, so nothing may be inserted into _playerUnmovedInfo
    // until the count has been written back below.
    int& unmovedCount = _playerUnmovedInfo[board.current];
    // A count of 0 skips the help altogether. When no pawn can move with any value, the search
    // gives none and drops the strategy's value, and the ordinary roll below steps in.
    if (unmovedCount > 0 && IsSuccess(DiceValues::ChanceAt(diceData.movementDiceProbabilities, unmovedCount)))
        value = GetDiceToMoveUnmovedPawn(board);
    if (value == none)
        value = GetDiceBasedOnProbability(DiceProbabilities);
    value = FilterOutSameDice(value, board.current);

    // Counted on the final value, since FilterOutSameDice may have swapped one that moves a pawn
    // for one that does not.
    unmovedCount = board.hasMovablePawn(value) ? 0 : unmovedCount + 1;
    return value;
}

int NewDiceManipulation::GetDiceBasedOnCompetitiveness(const BoardState& board, WinRecord record) {
    const SeatState& player = board.Player();
    if (record.isFirstGame && player.IsBot()) {
        Log::Info("First game: bad dice for the computer");
        return GetBadDice(board);
    }
    // With several humans in a first game, a human seat falls through to the rules on progress.
    if (record.isFirstGame && std::ranges::count_if(board.seats, &SeatState::IsHuman) == 1) {
        Log::Info("First game: good dice for the player");
        return GetGoodDiceForKillingOther(board);
    }

    const auto [last, leader] = std::ranges::minmax_element(board.seats, {}, &SeatState::progress);
    const bool isFarBehind = leader->progress - player.progress > competitivenessData.competitiveGap;
    // Progress is compared rather than the seat itself, so all seats tied for last qualify. With a
    // gap of 20 and a leader at 60, a seat at 40 is still close and one at 39 is not.
    if (isFarBehind && player.progress == last->progress) {
        Log::Info("Far behind and last: dice that captures a computer's pawn");
        return GetDiceThatKillsBotPawn(board);
    }
    if (isFarBehind || (player.IsHuman() && record.winPercent < competitivenessData.minWinLoseRatioAllowed)) {
        Log::Info("Far behind or often losing: good dice");
        return GetGoodDiceWithoutKillingOther(board);
    }
    Log::Info("Close game: ordinary dice");
    return GetDiceBasedOnProbability(DiceProbabilities);
}

int NewDiceManipulation::GetBadDice(const BoardState& board) const {
    QList<Condition> conditions;
    // The draws decide now which steps join the list; the steps themselves run later, in this
    // order, inside GetDiceBasedOnConditions. They capture by reference, which works because the
    // list does not outlive this call.
    if (IsSuccess(competitivenessData.badDiceKillProbability))
        conditions.append([&] { return GetDiceThatKillsBotPawn(board); });
    if (IsSuccess(100 - competitivenessData.badDiceSafePointChance)) {
        conditions.append([&] {
            const QList<int> killable = GetDiceThatKillsOther(board, board.OpponentPawns());
            QList<int> harmless = GetDiceThatAvoidSafePoint(board);
            harmless.removeIf([&](int value) { return killable.contains(value); });
            return DiceValues::AnyOf(harmless);
        });
    }
    conditions.append([&] { return GetDiceForReachingSnake(board); });
    // This step always gives a value, so the list never ends with none.
    conditions.append([&] {
        const QList<DiceProbability> badTable{{15, 1}, {30, 2}, {15, 3}, {30, 4}, {6, 5}, {5, 6}};
        return GetDiceBasedOnProbabilityAvoidingKill(board, badTable, badDiceRetries);
    });
    return GetDiceBasedOnConditions(conditions);
}

int NewDiceManipulation::GetGoodDiceForKillingOther(const BoardState& board) const {
    QList<Condition> conditions;
    if (IsSuccess(competitivenessData.goodDiceKillProbability))
        conditions.append([&] { return GetDiceForKillingOtherPawn(board, board.OpponentPawns()); });
    if (IsSuccess(competitivenessData.goodDiceKillProbability))
        conditions.append([&] { return GetDiceForReachingSafePoint(board); });
    // Nothing follows the ladder search, so this strategy may end with none, and GetDice then
    // makes the ordinary roll.
    conditions.append([&] { return GetDiceForReachingLadder(board); });
    return GetDiceBasedOnConditions(conditions);
}

int NewDiceManipulation::GetGoodDiceWithoutKillingOther(const BoardState& board) const {
    QList<Condition> conditions;
    if (IsSuccess(competitivenessData.goodDiceSafePointChance))
        conditions.append([&] { return GetDiceForReachingSafePoint(board); });
    conditions.append([&] { return GetDiceForReachingLadder(board); });
    conditions.append([&] { return GetDiceThatWillAvoidKillingOtherPawns(board, board.OpponentPawns()); });
    return GetDiceBasedOnConditions(conditions);
}

int NewDiceManipulation::GetDiceForReachingLadder(const BoardState& board) const {
    return FindReach(board.OwnPawns(),
                     [&](PawnState landed) { return StartsAt(board.rewardingPlatforms, landed.index); });
}

int NewDiceManipulation::GetDiceForReachingSnake(const BoardState& board) const {
    return FindReach(board.OwnPawns(),
                     [&](PawnState landed) { return StartsAt(board.unRewardingPlatforms, landed.index); });
}

int NewDiceManipulation::GetDiceForReachingSafePoint(const BoardState& board) const {
    return FindReach(OnBoard(board.OwnPawns()),
                     [&](PawnState landed) { return board.safePos.contains(CellOf(board, landed)); });
}

int NewDiceManipulation::GetDiceForKillingOtherPawn(const BoardState& board, const Pawns& opponentPawns) const {
    const QList<int> captures = Captures(board, board.OwnPawns(), opponentPawns);
    // Captures are listed own pawn by own pawn, so the last entry belongs to the last pawn that
    // can capture.
    return captures.isEmpty() ? none : captures.last();
}

int NewDiceManipulation::GetDiceThatWillAvoidKillingOtherPawns(const BoardState& board,
                                                               const Pawns& opponentPawns) const {
    return DiceValues::AnyOf(DiceValues::Except(GetDiceThatKillsOther(board, opponentPawns)));
}

int NewDiceManipulation::GetDiceToMoveUnmovedPawn(const BoardState& board) {
    int found = none;
    for (int pawn = 0; pawn < board.Player().pawns.size(); ++pawn)
        found = DiceValues::Where([&](int value) { return board.isPawnMovable(pawn, value); }).value(0, found);
    return found;
}

QList<int> NewDiceManipulation::GetDiceThatKillsOther(const BoardState& board, const Pawns& opponentPawns) const {
    QList<int> values;
    for (int value : Captures(board, board.OwnPawns(), opponentPawns))
        DiceValues::Collect(values, value);
    return values;
}

int NewDiceManipulation::GetDiceThatKillsBotPawn(const BoardState& board) const {
    Pawns botPawns = board.OpponentPawns();
    // Pawns of human opponents drop out here, so the search aims at computer seats alone.
    botPawns.removeIf([&](PawnState pawn) { return !board.seats[pawn.seat].IsBot(); });
    return GetDiceForKillingOtherPawn(board, botPawns);
}

bool NewDiceManipulation::IsPawnKillable(int dice, const BoardState& board) const {
    return Captures(board, OnBoard(board.OwnPawns()), board.OpponentPawns()).contains(dice);
}

QList<int> NewDiceManipulation::GetDiceThatAvoidSafePoint(const BoardState& board) {
    const QList<int>& pawns = board.Player().pawns;
    // The last pawn in the list is the one looked at, and a seat without pawns gets an empty list.
    return DiceValues::Where(
        [&](int value) { return !pawns.isEmpty() && !board.safePos.contains(pawns.last() + value); });
}

int NewDiceManipulation::GetUnsafeDice(const BoardState& board) {
    return DiceValues::AnyOf(GetDiceThatAvoidSafePoint(board));
}

bool NewDiceManipulation::IsSuccess(float chance) {
    return std::clamp(chance, 0.f, 100.f) >= static_cast<float>(Random::Range(0, 100));
}

int NewDiceManipulation::GetDiceBasedOnConditions(const QList<Condition>& conditions) {
    for (const Condition& condition : conditions) {
        if (const int value = condition(); value != none)
            return value;
    }
    return none;
}

int NewDiceManipulation::GetDiceBasedOnProbability(QList<DiceProbability>& table) {
    // The table is filled in place, so an empty DiceProbabilities keeps these weights for later
    // rolls.
    if (table.isEmpty())
        table = EqualWeights();
    const float draw = Random::Range(0.f, 100.f);
    float upperBound = 0;
    for (const DiceProbability& entry : std::as_const(table)) {
        // The weights add up to rising bounds: with equal ones, a draw of 40 passes 16.7 and 33.3
        // and stops below 50, which gives 3. An entry of weight 0 is never chosen.
        upperBound += entry.probability;
        if (draw < upperBound)
            return entry.diceNo;
    }
    return DiceValues::Any();
}

int NewDiceManipulation::GetDiceBasedOnProbabilityAvoidingKill(const BoardState& board, QList<DiceProbability> table,
                                                               int retries) const {
    const QList<int> killable = GetDiceThatKillsOther(board, board.OpponentPawns());
    int value = GetDiceBasedOnProbability(table);
    // The retries are bounded because every face in the table may capture; once they run out, a
    // capturing value is returned after all.
    for (; retries > 0 && killable.contains(value); --retries)
        value = GetDiceBasedOnProbability(table);
    return value;
}

int NewDiceManipulation::FilterOutDiceThatKillsOther(QList<int> values, const BoardState& board) const {
    const Pawns opponents = board.OpponentPawns();
    const QList<int> killable = GetDiceThatKillsOther(board, opponents);
    values.removeIf([&](int value) { return killable.contains(value); });
    // If every given value captures, the search widens to all values that do not.
    return values.isEmpty() ? GetDiceThatWillAvoidKillingOtherPawns(board, opponents) : DiceValues::AnyOf(values);
}

int NewDiceManipulation::FilterOutSameDice(int value, int turnIndex) {
    QList<int>& history = _previousDices[turnIndex];
    // With a limit of 2, a history of 5, 5 turns a third 5 into another face, while 3, 5 lets it
    // pass. The check for an empty history matters at a limit of 0, where having no rolls yet
    // would count as a full run.
    if (!history.isEmpty() && history.size() == diceData.maxSameDiceAllowed && history.count(value) == history.size())
        value = DiceValues::AnyExcept({value});
    history.append(value);
    if (history.size() > rememberedValues)
        history.removeFirst();
    return value;
}

void NewDiceManipulation::AutoAdjustProbability() {
    float sum = 0;
    for (const DiceProbability& entry : std::as_const(DiceProbabilities))
        sum += entry.probability;
    // Covers an empty table as well as one with only zeros, which cannot be scaled without
    // dividing by zero. Otherwise weights of 10 and 30 become 25 and 75.
    if (sum <= 0)
        return;
    for (DiceProbability& entry : DiceProbabilities)
        entry.probability *= 100 / sum;
}

void NewDiceManipulation::ResetProbability() {
    DiceProbabilities = EqualWeights();
}

int NewDiceManipulation::CellOf(const BoardState&, PawnState pawn) const {
    return pawn.index;
}

QList<int> NewDiceManipulation::Captures(const BoardState& board, const Pawns& ownPawns,
                                         const Pawns& opponentPawns) const {
    // Opponents that are not on the board cannot be captured; own pawns are taken as the caller
    // passes them. Ladders and snakes are not followed: from 12, a target on 15 gives 3.
    const Pawns targets = OnBoard(opponentPawns);
    QList<int> values;
    for (PawnState own : ownPawns) {
        for (PawnState target : targets) {
            values += DiceValues::Where([&](int value) {
                return CellOf(board, {own.seat, own.index + value}) == CellOf(board, target);
            });
        }
    }
    return values;
}
