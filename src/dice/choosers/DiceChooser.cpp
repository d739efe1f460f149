/*
 * Takes a snapshot of the match and lets a dice manipulator choose the roll from it.
 * `ReadBoardState` copies the figures of the seats and platforms, and adds callbacks for questions
 * that the live board or player must answer. The Snakes chooser takes a new snapshot for each
 * roll, while the Ludo chooser's start hook sets up its manipulator and passes configuration
 * updates on to it.
 */
#include "dice/choosers/DiceChooser.h"

#include "board/boards/GameBoard.h"
#include "board/saves/LocalWinLoseData.h"
#include "board/seats/IProgressCalculator.h"
#include "board/setup/GameMaster.h"
#include "engine/scene/SceneObjects.h"
#include "tools/remote/RemoteConfigManager.h"

namespace {

SeatState ReadSeat(const APlayer* player) {
    SeatState seat;
    // A null seat still yields an entry, of type Empty, so that positions in the list go on
    // matching turn indices.
    if (!player)
        return seat;
    seat.type = player->GetInfo().playerType;
    // A missing pawn is entered as being at home rather than skipped, because `isPawnMovable` uses
    // the same numbering for `allPawns`.
    for (const APawn* pawn : player->allPawns)
        seat.pawns.append(pawn ? pawn->CurrentBoardIndex : BoardIndex::home);
    // Without a calculator, progress stays 0.
    if (auto* calculator = GetComponent<IProgressCalculator>(player->Item()))
        seat.progress = calculator->GetCurrentProgress();
    seat.signedProgress = player->GetCurrentProgress();
    seat.gapFavour = player->GetGapFavour();
    seat.rankFavour = player->GetRankFavour();
    seat.hasFinished = player->HasCompletedGame();
    seat.hasMoved = player->HasMoved();
    return seat;
}

QList<MoverState> ReadMovers(const PlatformData& platforms) {
    QList<MoverState> movers;
    for (int start : platforms.startIndex)
        movers.append({start, platforms.GetEndIndexFromStartpoint(start)});
    return movers;
}

} // namespace

// Needs a running scene with a board and a game master. The result must not outlive the board or
// `player`, since its callbacks refer to both.
BoardState ReadBoardState(APlayer& player) {
    const GameBoard* board = GameBoard::Instance();
    const PlayerList players = GameMaster::GetInstance()->GetAllInitializePlayers();

    BoardState state;
    for (const APlayer* seat : players)
        state.seats.append(ReadSeat(seat));
    state.current = player.turnIndex;
    state.lastIndex = board->GetLastIndex();
    state.safePos = board->safePos;
    state.rewardingPlatforms = ReadMovers(board->rewardingPlatforms);
    state.unRewardingPlatforms = ReadMovers(board->unRewardingPlatforms);
    // The seat list is captured by value, as the local one is gone when the callback runs.
    state.toSharedIndex = [board, players](int index, int seat) {
        return board->GetLocalToWorldIndex(index, players[seat]);
    };
    state.isPawnMovable = [&player](int pawn, int dice) {
        return player.allPawns[pawn] && player.allPawns[pawn]->IsInteractable(dice);
    };
    state.hasMovablePawn = [&player](int dice) { return !player.GetInteractablePawns(dice, false).isEmpty(); };
    return state;
}

void LudoDiceChooser::OnStart() {
    RemoteConfigManager* remote = RemoteConfigManager::GetInstance();
    // Built before the connection is made, so an update cannot be overwritten by the initial
    // configuration.
    _manipulator = DiceManupulator::FuzzyDiceManipulator(remote->diceConfig);
    // With `this` as its context, the connection ends with the chooser, and the lambda cannot
    // reach a destroyed manipulator.
    connect(remote, &RemoteConfigManager::onDiceDataUpdated, this,
            [this](const std::shared_ptr<DiceConfig>& config) { _manipulator.HandleDiceDataUpdated(config); });
}

int SnakesDiceChooser::GetDice(APlayer& player) {
    const LocalWinLoseData record = LocalWinLoseData::Data();
    // The running game has been counted already.
    const int value = _manipulator.GetDice(
        ReadBoardState(player), {.isFirstGame = record.totalGames == 1, .winPercent = record.GetWinPercent()});
    // Comes after the choice, which may query the seat's interactable pawns through
    // `hasMovablePawn`.
    player.DisableAllInteractablePawns();
    return value;
}
