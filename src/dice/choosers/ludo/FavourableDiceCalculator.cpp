/*
 * Turns the distances between pawns, stars and the finish into lists of faces worth rolling for
 * the current seat. Each search hands its raw distances to DiceValues::Collect, which drops
 * duplicates and whatever is not a face, so negative, zero and far distances need no tests here.
 * GetGoodDices merges these searches, and GetBadDices is built from its complement. Only
 * TryToGetSix changes state, a roll count for each seat.
 */
#include "dice/choosers/ludo/FavourableDiceCalculator.h"

#include "dice/choosers/BiasedDice.h"
#include "dice/choosers/DiceValues.h"
#include "dice/choosers/Utils.h"
#include "engine/core/Log.h"

#include <cmath>

namespace {

constexpr float chanceOfTargets = 0.05f;
constexpr int lastCapturableIndex = 52;

} // namespace

namespace DiceManupulator {

QList<int> FavourableDiceCalculator::GetGoodDices(const BoardState& board) const {
    QList<int> good;
    const auto add = [&good](const QList<int>& values) {
        for (int value : values)
            DiceValues::Collect(good, value);
    };

    // A pawn of an advanced seat within six cells behind an own pawn can earn a second draw of a
    // big number; Collect drops it if both draws agree.
    const bool isThreatened = !GetNearestOpponentPawn(board, false).isEmpty();
    if (isThreatened && Utils::ProbabilisticBoolean(settings.chanceOfGettingBigNumber))
        add({BiasedDice::GetDiceWithBigNumber()});
    add(GetNearestStar(board));
    if (Utils::ProbabilisticBoolean(chanceOfTargets))
        add(GetNearestOpponentPawn(board, true));
    add(GetNearestHome(board));
    add({BiasedDice::GetDiceWithBigNumber()});
    return good;
}

QList<int> FavourableDiceCalculator::GetBadDices(const BoardState& board) const {
    // GetGoodDices draws at random, so this need not complement an earlier good list. It is empty
    // when the good list holds 1 to 5.
    return DiceValues::Except(GetGoodDices(board) << 6);
}

QList<int> FavourableDiceCalculator::GetNearestHome(const BoardState& board) {
    QList<int> distances;
    for (int index : board.Player().pawns)
        DiceValues::Collect(distances, std::abs(board.lastIndex - index));
    return distances;
}

QList<int> FavourableDiceCalculator::GetNearestStar(const BoardState& board) {
    QList<int> distances;
    for (PawnState pawn : OnBoard(board.OwnPawns())) {
        // The first match is the nearest star only while safePos is in ascending order. A pawn at
        // 5 with the next star at 9 yields 4.
        const auto star = std::ranges::find_if(board.safePos, [&](int cell) { return cell > pawn.index; });
        if (star != board.safePos.end())
            DiceValues::Collect(distances, *star - pawn.index);
    }
    return distances;
}

QList<int> FavourableDiceCalculator::GetNearestOpponentPawn(const BoardState& board, bool forward) const {
    // With 30 percent and a lastIndex of 56, 16.8 rounds to 17, so a seat at 16 is passed over and
    // one at 17 counts.
    const double threshold =
        std::nearbyint(settings.progressPercentageOfOpponentPawnToGetKilled * board.lastIndex / 100.0);
    const QList<PawnState> ownPawns = OnBoard(board.OwnPawns());
    QList<int> distances;
    for (PawnState other : OnBoard(board.OpponentPawns())) {
        if (board.seats[other.seat].signedProgress < threshold)
            continue;
        for (PawnState own : ownPawns) {
            // An opponent at 24 and an own pawn at 20 give 4 looking forward, but -4, which is
            // dropped, looking back.
            const int ahead = board.SharedIndex(other) - board.SharedIndex(own);
            DiceValues::Collect(distances, forward ? ahead : -ahead);
        }
    }
    return distances;
}

QList<int> FavourableDiceCalculator::DontGetNearestOpponentPawn(const BoardState& board) const {
    return DiceValues::Except(GetNearestOpponentPawn(board, true));
}

DiceKillData FavourableDiceCalculator::GetDiceToKillOtherPawns(const BoardState& board) {
    const QList<PawnState> opponents = OnBoard(board.OpponentPawns());
    DiceKillData kills;
    for (PawnState own : OnBoard(board.OwnPawns())) {
        for (PawnState other : opponents) {
            if (other.index > lastCapturableIndex)
                continue;
            const int distance = board.SharedIndex(other) - board.SharedIndex(own);
            DiceValues::Collect(board.seats[other.seat].IsBot() ? kills.botKillDice : kills.playerKillDice, distance);
            DiceValues::Collect(kills.allKillDice, distance);
        }
    }
    return kills;
}

QList<PawnState> FavourableDiceCalculator::GetOpponentPawns(const BoardState& board) {
    QList<PawnState> pawns = board.OpponentPawns();
    pawns.removeIf([](PawnState pawn) { return pawn.index < 2; });
    return pawns;
}

int FavourableDiceCalculator::TryToGetSix(int turnIndex) {
    // A seat not seen before starts at 0. With a limit of 6, the third call asks for a chance of
    // 3/6 = 0.5 and the sixth for 1; the casts below keep the division from truncating to 0.
    const int count = ++_diceRollCountOfEachPlayers[turnIndex];
    if (count == 1 && !settings.canGetSixAtFirstRoll)
        return BiasedDice::GetDiceWithSpecifiedChanceOfGettingSix(0);
    return BiasedDice::GetDiceWithSpecifiedChanceOfGettingSix(
        static_cast<float>(count) / static_cast<float>(settings.maxDiceRollsBeforeWhichSixShouldBeGiven));
}

void FavourableDiceCalculator::ConsoleOutput(const QString& msg) {
    Log::Info("[DiceManip] : " + msg);
}

} // namespace DiceManupulator
