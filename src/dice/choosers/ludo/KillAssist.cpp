/*
 * Decides when a Ludo roll should be bent towards or away from a capture. The count kept in the
 * preferences drives IsDue, so help already given makes later help rarer.
 * HelpForPlayerPlayingWithBots may replace a roll that is already drawn, and CheckForKill may draw
 * one again; both take the value and return the one to use.
 */
#include "dice/choosers/ludo/KillAssist.h"

#include "dice/choosers/DiceValues.h"
#include "dice/choosers/Utils.h"
#include "dice/choosers/ludo/FavourableDiceCalculator.h"
#include "dice/config/MConfig.h"
#include "foundation/match/CurrentGame.h"
#include "platform/storage/Preferences.h"

using DiceManupulator::FavourableDiceCalculator;

namespace KillAssist {

namespace {

const QString countKey = QStringLiteral("killassist");
// Leaves room for the additions in CountOne and IsDue without overflowing an int.
constexpr int highestCount = 1'000'000'000;
constexpr int lastHelpedCount = 89;
constexpr float highMargin = 20;
constexpr int noKillRatePerSeat = 7;

} // namespace

int Count() {
    return std::clamp(Preferences::GetInt(countKey), 0, highestCount);
}

void CountOne() {
    Preferences::SetInt(countKey, Count() + 1);
}

bool IsDue() {
    // Integer division moves the odds in steps of ten: a count of 35 gives Range(0, 5), one chance
    // in five.
    return Random::Range(0, (Count() + 20) / 10) == 1;
}

QList<int> GetNearestOpponentPawn(const BoardState& board) {
    const QList<PawnState> opponents = OnBoard(board.OpponentPawns());
    QList<int> distances;
    for (PawnState own : OnBoard(board.OwnPawns())) {
        for (PawnState other : opponents)
            DiceValues::Collect(distances, board.SharedIndex(other) - board.SharedIndex(own));
    }
    return distances;
}

bool CanKillOtherPawn(const BoardState& board, int dice) {
    return GetNearestOpponentPawn(board).contains(dice);
}

bool IsKillingHuman(const BoardState& board, int rolledNumber) {
    return FavourableDiceCalculator::GetDiceToKillOtherPawns(board).playerKillDice.contains(rolledNumber);
}

bool IsKillingBot(const BoardState& board, int rolledNumber) {
    return FavourableDiceCalculator::GetDiceToKillOtherPawns(board).botKillDice.contains(rolledNumber);
}

bool IsPlayerWininngWithHighMargin(const BoardState& board) {
    // One seat more than 20 points behind is enough, even if another is close or ahead.
    return std::ranges::any_of(
        board.seats, [&](const SeatState& seat) { return board.Player().progress - seat.progress > highMargin; });
}

int GetTotalPlayersPlayingTheGame(const BoardState& board) {
    return static_cast<int>(std::ranges::count_if(
        board.seats, [](const SeatState& seat) { return seat.type != EPlayerType::Empty && !seat.hasFinished; }));
}

int HelpForPlayerPlayingWithBots(const BoardState& board, int rolledNumber) {
    // In this order, IsDue makes its random draw only after the mode, the six and the count have
    // passed.
    if (CurrentGame::GetCurrentGameMode() != EGameMode::Cpu || rolledNumber == 6 || Count() > lastHelpedCount ||
        !IsDue() || IsPlayerWininngWithHighMargin(board))
        return rolledNumber;

    const QList<int> captures = FavourableDiceCalculator::GetDiceToKillOtherPawns(board).botKillDice;
    if (!captures.isEmpty()) {
        CountOne();
        return DiceValues::AnyOf(captures);
    }
    // Half the time a roll of 1 to 3 is drawn again from 3 to 6, so it never gets smaller.
    return rolledNumber <= 3 && Utils::ProbabilisticBoolean(0.5f) ? DiceValues::Between(3, 6) : rolledNumber;
}

int CheckForKill(const BoardState& board, int rolledNumber) {
    if (!CanKillOtherPawn(board, rolledNumber))
        return rolledNumber;
    const MConfig* config = MConfig::GetInstance();
    const int noKillRate = (config && config->mConfigData ? *config->mConfigData : MData()).noKillRate;
    const bool computerTakesHuman = !board.Player().IsHuman() && IsKillingHuman(board, rolledNumber);
    // With four seats playing and a computer about to take a human, this is 7 * 5 = 35. A
    // noKillRate of 10 then redraws on 0 to 44, 45 times in 100, and the new face may capture as
    // well.
    const int seatsRate = noKillRatePerSeat * (GetTotalPlayersPlayingTheGame(board) + (computerTakesHuman ? 1 : 0));
    return Random::Range(0, 100) - seatsRate < noKillRate ? DiceValues::Any() : rolledNumber;
}

} // namespace KillAssist
