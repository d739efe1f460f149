/*
 * Draws a random value and passes it through a chain of filters that favour or hold back the
 * rolling seat. Each filter takes the value of the one before and may replace it, so the later
 * ones have the last word. ChooseProfile has to run first, because it writes the chances and caps
 * that the filters read through SeatLuck. The final value goes into a history kept here and
 * another in the seat's statistics, and both shape later rolls.
 */
#include "dice/choosers/older/DiceManipulation.h"

#include "dice/choosers/DiceValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

/// The value if it is among the wanted ones or there are none; else one of them.
int PreferOneOf(const QList<int>& wanted, int dice) {
    return wanted.isEmpty() || wanted.contains(dice) ? dice : DiceValues::AnyOf(wanted);
}

int FilterLadderLuck(const SeatLuck& seat, int dice) {
    if (!SeatLuck::IsSuccess(seat.stats.rewardingPlatformLuck))
        return dice;
    return PreferOneOf(seat.GetDiceForSteppingOnRewardingPlatform(), dice);
}

int FilterSnakes(const SeatLuck& seat, int dice) {
    // The limit may be 0, as MakeStatsVeryHigh sets it; then even an empty list is enough, and
    // snakes are avoided without a draw.
    const bool hasSufferedEnough = seat.stats.unrewardingPlatformStepped.size() >= seat.stats.maxSnakeStepAllowed;
    if (!hasSufferedEnough && !SeatLuck::IsSuccess(seat.stats.snakeAvoidChance))
        return dice;
    const QList<int> harmless = DiceValues::Except(seat.GetSnakeReachingDices());
    return harmless.isEmpty() ? dice : DiceValues::AnyOf(harmless);
}

int FilterCaptures(const SeatLuck& seat, int dice) {
    const QList<int> captures = seat.GetDiceToKillOpponent();
    if (captures.isEmpty())
        return dice;
    const QList<int> harmless = DiceValues::Except(captures);
    // A failed draw still gives a capture when all six values capture, since nothing harmless is
    // left to draw from.
    if (SeatLuck::IsSuccess(static_cast<float>(seat.stats.killChance)) || harmless.isEmpty())
        return captures.first();
    return DiceValues::AnyOf(harmless);
}

/// Steers a first game along a fixed route, which is longer for the computer.
int GetPredefinedDice(const SeatLuck& seat, int dice) {
    const bool isHuman = seat.board.Player().IsHuman();
    const QList<PawnState> pawns = OnBoard(seat.board.OwnPawns());
    const QList<int> targets = isHuman ? QList{8, 17, 47, 66, 87, 98, 100} : QList{10, 17, 48, 88, 99};
    // The order of the route decides, not that of the pawns: for a human with pawns on 11 and 5,
    // target 8 is tried first and gives 3, although 17 would give 6.
    for (int target : targets) {
        if (seat.stats.unrewardingPlatformStepped.contains(target))
            continue;
        for (PawnState pawn : pawns) {
            const int value = target - pawn.index;
            if (DiceValues::IsFace(value) && (isHuman || !seat.IsPawnKilledWithProvidedDice(value)))
                return value;
        }
    }

    if (isHuman)
        return pawns.isEmpty() || (pawns.size() == 1 && SeatLuck::IsSuccess(70)) ? 6 : dice;
    return pawns.size() == 2 || !SeatLuck::IsSuccess(50) || seat.IsPawnKilledWithProvidedDice(6) ? dice : 6;
}

} // namespace

void DiceManipulation::Initialize() {
    GameWinLoseInfo stored = GameWinLoseInfo::GetWinLoseInfo();
    if (stored.totalGame != 0) {
        stored.isFirstGame = false;
        GameWinLoseInfo::SaveGameLoseInfo(stored);
    } else {
        // The saved record already counts this game, while `stored` keeps its total of 0, which is
        // what makes GetManipulatedDice follow the fixed route.
        GameWinLoseInfo::SaveGameLoseInfo({.gameWin = 0, .totalGame = 1, .isFirstGame = true});
    }
    _gameWinLoseInfo = stored;
    // The floor of 1 avoids a division by zero when no game is stored; 3 wins in 4 games give 75.
    winRatio = stored.gameWin / std::max(stored.totalGame, 1.f) * 100;
    Log::Info(QString("My win ratio is : %1").arg(winRatio));
}

int DiceManipulation::GetManipulatedDice(const BoardState& board, PlayerCurrentGameplayStats& stats) {
    if (!_gameWinLoseInfo)
        Initialize();
    SeatLuck seat(stats, board);
    ChooseProfile(seat);

    int dice = FilterLadderLuck(seat, DiceValues::Any());
    dice = FilterSnakes(seat, dice);
    dice = FilterCaptures(seat, dice);
    dice = FilterUnmovedHelp(seat, dice);
    if (_gameWinLoseInfo->totalGame == 0)
        dice = GetPredefinedDice(seat, dice);
    dice = FilterSameDice(seat, dice);
    // Checked before anything is remembered, so that a value that is not a face stays out of both
    // histories.
    if (!DiceValues::IsFace(dice))
        dice = DiceValues::Any();

    RememberDice(previousRolledDice, dice, maxSameDiceAllowed);
    seat.SaveCurrentRolledDice(dice);
    seat.CheckIfCanReachRewardingPlatform(dice);
    return dice;
}

int DiceManipulation::FilterBalancedDice(const SeatLuck& seat, int dice) const {
    return SeatLuck::IsSuccess(balancedDiceChance) ? PreferOneOf(seat.GetBalancedDice(), dice) : dice;
}

void DiceManipulation::ChooseProfile(SeatLuck& seat) const {
    const bool isHuman = seat.board.Player().IsHuman();
    // One ratio serves every seat: when it is below the minimum, a human is strengthened and the
    // computer weakened in the same game.
    const bool isLosing = winRatio == 0 || winRatio < minWinRatioAllowed;
    if (isLosing && isHuman)
        seat.MakeStatsVeryHigh();
    else if (isLosing)
        seat.MakeStatsVeryLow();
    else if (isHuman && winRatio > maxWinRatioAllowed)
        seat.MakeStatsBelowAverage();
    else
        seat.MakeStatsDefault();
}

int DiceManipulation::FilterUnmovedHelp(SeatLuck& seat, int dice) const {
    if (seat.stats.totalUnmovedCount <= minNoMoveAllowed)
        return dice;
    seat.IncrementNoMovementLuck();
    return SeatLuck::IsSuccess(seat.stats.playerNoMovementLuck) ? PreferOneOf(seat.GetUsableDice(), dice) : dice;
}

int DiceManipulation::FilterSameDice(const SeatLuck& seat, int dice) const {
    QList<int> repeated;
    // A queue counts as repeating when all its entries equal the head, so 2, 2, 2 refuses another
    // 2, and so does a queue that holds a single 2. The two queues may refuse different values, so
    // the replacement has to avoid both.
    for (const QQueue<int>& queue : {previousRolledDice, seat.stats.previousRolledDice}) {
        if (!queue.isEmpty() && queue.count(queue.head()) == queue.size())
            repeated.append(queue.head());
    }
    return repeated.contains(dice) ? DiceValues::AnyExcept(repeated) : dice;
}
