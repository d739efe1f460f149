/*
 * Decides when a match is over, ranks the seats and emits OnGameOverEvent. Offline, each finished
 * turn leads to CheckForPlayersGameOver, and EndOfflineMatch follows once IsMatchOver holds;
 * online, the server's gameCompleteEvent brings the order. Both paths complete the game, take the
 * final order from PlayerRankSystem and announce it after announcementDelay. Without that
 * component the match still completes, but nothing is announced.
 */
#include "match/over/GameOverHandler.h"

#include "board/saves/GameWinLoseInfo.h"
#include "board/saves/LocalWinLoseData.h"
#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/Constant.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/storage/LocalData.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"
#include "online/socket/SocketHandler.h"

namespace {

/// Finds the seats of the server's final order and gives each its rank.
OnlineRankData RankSeats(const PlayerList& seats, const QStringList& playerIds) {
    // Unknown and repeated ids are skipped without using up a rank: from A, X, A, B, where X has
    // no seat, A gets 1 and B gets 2. progress and sortedPlayer grow together, so an index means
    // the same seat in both.
    OnlineRankData ranking;
    for (const QString& id : playerIds) {
        const auto seat = std::ranges::find_if(
            seats, [&](const APlayer* player) { return player->IsSeated() && player->GetInfo().playerId == id; });
        if (seat == seats.end() || ranking.sortedPlayer.contains(*seat))
            continue;
        ranking.progress.push_back((*seat)->GetCurrentProgress());
        ranking.sortedPlayer.append(*seat);
        (*seat)->SetGameCompleteRank(int(ranking.sortedPlayer.size()));
    }
    return ranking;
}

} // namespace

void GameOverHandler::OnStart() {
    ITurnHandler* turns = TurnHandlerProvider::Current();
    // Online, the local turns do not end the match; the server's result does.
    if (turns && !CurrentGame::IsThisOnlineMode())
        connect(turns, &ITurnHandler::TurnFinishEvent, this, &GameOverHandler::CheckForPlayersGameOver);
    if (const SocketHandler* socket = SocketHandler::GetInstance())
        connect(socket, &SocketHandler::gameCompleteEvent, this, &GameOverHandler::OnOnlineGameComplete);
}

bool GameOverHandler::IsMatchOver(const PlayerList& players) {
    // One human against three bots: when the human finishes, humansPlaying is 0 and the match ends
    // with three seats still playing. With three humans, the first to finish leaves 2 playing, so
    // it goes on; the second leaves 1, which ends it. Null and empty seats do not count.
    int playing = 0;
    int humansPlaying = 0;
    for (const APlayer* player : players) {
        if (player && player->IsSeated() && !player->HasCompletedGame()) {
            ++playing;
            humansPlaying += player->IsHuman();
        }
    }
    return humansPlaying == 0 || playing <= 1;
}

void GameOverHandler::CheckForPlayersGameOver() {
    GameMaster& master = *GameMaster::GetInstance();
    const PlayerList& players = master.GetAllInitializePlayers();
    const int index = TurnHandlerProvider::Current()->GetTurnData()->index;
    // value() gives null for an index outside the list.
    APlayer* player = players.value(index);
    if (!player)
        return;

    if (player->HasCompletedGame()) {
        // The position in gameCompletedPlayers is the rank: if seat 2 finishes first and seat 0
        // next, they get 1 and 2. A seat is listed once, so a later pass gives it the same rank.
        if (!master.gameCompletedPlayers.contains(index))
            master.gameCompletedPlayers.append(index);
        player->SetGameCompleteRank(int(master.gameCompletedPlayers.indexOf(index)) + 1);
    }
    if (IsMatchOver(players))
        EndOfflineMatch(*player);
}

void GameOverHandler::EndOfflineMatch(const APlayer& lastFinisher) {
    RecordEnd(lastFinisher);

    const auto* ranks = FindComponent<PlayerRankSystem>();
    GameManager::CompleteGame();
    if (!ranks)
        return;
    const auto announce = [this, order = ranks->GetSortedRank()] {
        emit OnGameOverEvent(order);
        LocalWinLoseData::Data().NotifyGameOver(order.value(0));
    };
    GameWait::SimpleWait(this, announce, announcementDelay);
}

void GameOverHandler::RecordEnd(const APlayer& lastFinisher) const {
    const QString mode = EnumName(CurrentGame::GetCurrentGameMode());
    try {
        // The all-modes count credits the seat that ended the match; the per-mode count, its winner.
        GameWinLoseInfo::OnGameComplete(lastFinisher.IsHuman());

        // The record is read, extended and written back under a key for each mode; the two lists
        // grow together, so their indexes match.
        const QString key = Constant::GAME_COMPLETE_PLAYERS + mode;
        auto record = LocalData::GetObject<GameCompletePlayers>(key);
        record.completedPlayers.push_back(lastFinisher.GetInfo().playerName);
        record.completedPlayerIndex.push_back(lastFinisher.turnIndex);
        LocalData::SaveObject(key, record);
    } catch (const std::exception& error) { // The match ends all the same.
        Log::Info("error when game over");
        TelemetryInit::CrashLog(QString("game over exception , might cause crash , %1  , %2")
                                    .arg(mode, EnumName(CurrentGame::GetCurrentGameType())));
        TelemetryInit::CrashExceptionLog(error);
    }
}

void GameOverHandler::OnOnlineGameComplete(const RoomInfo& roomInfo, const Networking::OnlineResult& result) {
    if (!CurrentGame::IsThisOnlineMode() || GameManager::GameOver()) // The result is shown once.
        return;
    GameManager::CompleteGame();
    const auto* ranks = FindComponent<PlayerRankSystem>();
    if (!ranks) {
        TelemetryInit::CrashLog("Player Rank Not Found");
        Log::Info("player rank not found");
        return;
    }
    const OnlineRankData ranking = RankSeats(ranks->GetAllPlayers(), result.players);
    // A server that ends the match without naming anyone has given no result, so nobody is shown as the winner.
    const bool hasResult = !ranking.sortedPlayer.isEmpty() || !ranking.progress.empty();
    // Without a result the event still goes out, with an empty list, so listeners must not count
    // on a first player.
    const PlayerList order = hasResult ? ranks->GetOnlineWinnerRank(ranking, roomInfo) : PlayerList();
    const auto announce = [this, order] { emit OnGameOverEvent(order); };
    GameWait::SimpleWait(this, announce, announcementDelay);
}
