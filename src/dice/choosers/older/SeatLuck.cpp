/*
 * Works out which values take the rolling seat to ladders, snakes or opponents, and keeps the luck
 * figures that decide how often some of them are used. It holds references to the caller's
 * statistics and board, so its changes outlast it and both must live longer than it does.
 * SetProfile supplies the cap that limits both kinds of luck, so a profile has to be set before
 * they are raised.
 */
#include "dice/choosers/older/SeatLuck.h"

#include "dice/choosers/DiceValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void RememberDice(QQueue<int>& queue, int dice, int limit) {
    // The size is checked before the new value goes in, so a queue settles at one more than the
    // limit: with 2 it grows to 3 entries and stays there.
    if (queue.size() > limit)
        queue.dequeue();
    queue.enqueue(dice);
}

bool SeatLuck::IsSuccess(float chance) {
    return chance >= static_cast<float>(Random::Range(0, 100));
}

void SeatLuck::SaveCurrentRolledDice(int dice) {
    RememberDice(stats.previousRolledDice, dice, stats.maxSameDiceAllowedCount);
}

void SeatLuck::CheckIfCanReachRewardingPlatform(int dice) {
    // Any pawn on the board counts, so the luck is spent even if the seat then moves a different
    // pawn.
    if (ValuesReaching([this](int cell) { return StartsAt(board.rewardingPlatforms, cell); }).contains(dice)) {
        Log::Info("player can climb ladder");
        ResetRewardingPlatformLuck();
    } else {
        IncrementRewardingPlatformLuck();
    }
}

void SeatLuck::IncrementRewardingPlatformLuck() {
    const float gain =
        Random::Range(stats.minRewardingPlatformLuckIncreaseRate, stats.maxRewardingPlatformIncreaseRate);
    // The cap also cuts luck gained under an earlier profile: 60 drops to 30 once the cap is 30.
    stats.rewardingPlatformLuck = std::clamp(stats.rewardingPlatformLuck + gain, 0.f, stats.luckMaxCap);
}

void SeatLuck::IncrementNoMovementLuck() {
    constexpr float evenChance = 50;
    if (stats.playerNoMovementLuck < evenChance)
        stats.ResetNoMovementLuck();
    // With a rate of 15 and a cap of 70, luck of 50 rises to 65 and then stops at 70.
    const float raised = stats.playerNoMovementLuck + stats.luckIncreaseRate;
    stats.playerNoMovementLuck = raised < evenChance ? evenChance : std::min(raised, stats.luckMaxCap);
}

QList<int> SeatLuck::GetUsableDice() const {
    QList<int> usable;
    for (PawnState pawn : board.OwnPawns()) {
        const int distance = board.lastIndex - pawn.index;
        if (!pawn.IsOnBoard()) {
            usable.append(6);
        } else if (distance > 5) {
            usable += DiceValues::Except({});
        } else {
            for (int value = 0; value < distance; ++value)
                usable.append(value);
        }
    }
    return usable;
}

QList<int> SeatLuck::GetBalancedDice() const {
    const auto big = std::ranges::count_if(stats.previousRolledDice, [](int dice) { return dice >= 4; });
    // A tie gives the small values, and so does an empty history.
    return big < stats.previousRolledDice.size() - big ? QList{4, 5, 6} : QList{1, 2, 3};
}

QList<int> SeatLuck::GetDiceForSteppingOnRewardingPlatform() const {
    QList<int> values;
    for (int index : board.Player().pawns) {
        // This takes the first ladder in list order that starts beyond the pawn, which is the
        // nearest only if the list is sorted by start. From 10, with starts 4, 13 and 28, it finds
        // 13, a distance of 3.
        const auto next =
            std::ranges::find_if(board.rewardingPlatforms, [index](MoverState mover) { return mover.start > index; });
        if (next != board.rewardingPlatforms.end())
            DiceValues::Collect(values, next->start - index);
    }
    return values;
}

QList<int> SeatLuck::GetSnakeReachingDices() const {
    return ValuesReaching([this](int cell) { return StartsAt(board.unRewardingPlatforms, cell); });
}

QList<int> SeatLuck::GetDiceToKillOpponent() const {
    const QList<PawnState> opponents = OnBoard(board.OpponentPawns());
    const QList<MoverState> movers = board.rewardingPlatforms + board.unRewardingPlatforms;
    const auto isOccupied = [&](int cell) { return std::ranges::count(opponents, cell, &PawnState::index) > 0; };
    return ValuesReaching([&](int cell) {
        // Only one mover is followed: from 20, a 3 captures on 41 if a ladder leads there from 23.
        return isOccupied(cell) || std::ranges::any_of(movers, [&](MoverState mover) {
                   return mover.start == cell && isOccupied(mover.end);
               });
    });
}

void SeatLuck::SetProfile(float snakeAvoidChance, float luckMaxCap, int maxSnakeStepAllowed, int killChance) {
    stats.snakeAvoidChance = snakeAvoidChance;
    stats.luckMaxCap = luckMaxCap;
    stats.maxSnakeStepAllowed = maxSnakeStepAllowed;
    stats.killChance = killChance;
}

QList<int> SeatLuck::ValuesReaching(const std::function<bool(int cell)>& isWanted) const {
    const QList<PawnState> pawns = OnBoard(board.OwnPawns());
    return DiceValues::Where([&](int value) {
        return std::ranges::any_of(pawns, [&](PawnState pawn) { return isWanted(pawn.index + value); });
    });
}
