/*
 * Keeps one GameData record in step with the match and moves it between the board, the saved games
 * and the server. Turn events fill the record and write it through GameStateSaver; when the
 * players are initialized, an offline match is read back and its pawns are placed. In an online
 * match the server's snapshots place the pawns instead, bracketed by signals that hold and release
 * the socket's queue. The mode and game read at the start choose the save, and once the match has
 * ended a flag stops further writing.
 */
#include "board/saves/GameStateManager.h"

#include "board/boards/GameBoard.h"
#include "board/saves/GameStateSaver.h"
#include "board/saves/PlayerAddRemoveSystem.h"
#include "board/setup/GameMaster.h"
#include "board/turns/IDie.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "online/socket/SocketHandler.h"

namespace {

// The walk is stopped first, because a walk still running could carry the pawn on from the index
// set here.
void PlaceFromSnapshot(APawn& pawn, int index) {
    pawn.DisableMovingPawn();
    pawn.SetCurrentBoardIndex(index);
    if (pawn.IsOnBoard())
        SetActive(pawn.Item(), true);
    else
        pawn.ResetPawn();
}

} // namespace

// Without a GameMaster the list is empty, so loops over it do nothing and value() yields null.
PlayerList GameStateManager::AllPlayers() {
    const GameMaster* master = GameMaster::GetInstance();
    return master ? master->GetAllInitializePlayers() : PlayerList();
}

void GameStateManager::OnStart() {
    Log::Info(QStringLiteral("<color=magenta>Scene  loaded : %1</color>").arg(SceneManager::ActiveIndex()));
    _gameMode = CurrentGame::GetCurrentGameMode();
    _gameName = CurrentGame::GetCurrentGameType();

    if (const ITurnHandler* turns = TurnHandlerProvider::Current()) {
        connect(turns, &ITurnHandler::TurnStartEvent, this, &GameStateManager::OnTurnStarted);
        connect(turns, &ITurnHandler::TurnFinishEvent, this, &GameStateManager::OnTurnFinished);
    }
    if (const GameMaster* master = GameMaster::GetInstance()) {
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this,
                &GameStateManager::OnPlayerInitializationComplete);
    }
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &GameStateManager::EndSaving);
    // The seat system is found even while its object is inactive.
    if (const auto* seats = FindComponent<PlayerAddRemoveSystem>(Inactive::Include)) {
        connect(seats, &PlayerAddRemoveSystem::PlayerAddedEvent, this, &GameStateManager::OnPlayerAdded);
        connect(seats, &PlayerAddRemoveSystem::PlayerRemovedEvent, this, &GameStateManager::OnPlayerRemoved);
    }
    connect(SceneLoader::Instance(), &SceneLoader::onGameRestarted, this, &GameStateManager::EndSaving);
    ListenToServer();
}

// The turn handler connects when it is created, so it has resumed the turn before the pawns are placed here.
void GameStateManager::ListenToServer() {
    const SocketHandler* socket = SocketHandler::GetInstance();
    // Offline matches skip these connections, so no snapshot can overwrite their pawns.
    if (!socket || _gameMode != EGameMode::Online)
        return;
    connect(socket, &SocketHandler::reconnectionSuccessEvent, this, &GameStateManager::OnPlayerReconnected);
    connect(socket, &SocketHandler::OnPositionSyncEvent, this, &GameStateManager::OnPositionDataReceived);
    connect(this, &GameStateManager::snapshotStarted, socket, &SocketHandler::WaitForCurrentActionToComplete);
    connect(this, &GameStateManager::snapshotApplied, socket, &SocketHandler::FinishRunningEvent);
    connect(this, &GameStateManager::gameOverCheckRequested, socket, &SocketHandler::CheckForGameOver);
}

// Stores the roll and the seat but leaves the positions as they were last recorded. A match left
// in the middle of a turn is therefore resumed from the cells before that turn, with the same seat
// to play.
void GameStateManager::OnTurnStarted() {
    const TurnData& turn = *TurnHandlerProvider::Current()->GetTurnData();
    _currentgameData.dice = turn.Dice();
    _currentgameData.index = turn.index;
    SaveCurrentGameState(_currentgameData);
}

void GameStateManager::OnTurnFinished() {
    UpdateAllPawnIndex();
    SaveCurrentGameState(_currentgameData);
}

void GameStateManager::OnPlayerAdded(int seatIndex) {
    // An index outside the list gives null; then no pawn is touched, but the game is still saved.
    if (const APlayer* seat = AllPlayers().value(seatIndex)) {
        for (APawn* pawn : seat->allPawns)
            pawn->SetCurrentBoardIndex(BoardIndex::entering);
    }
    OnTurnFinished();
}

// Movement is disabled before the pawns are set, so that a walk does not compete with the new
// index. The rest is the same as for a player who joins.
void GameStateManager::OnPlayerRemoved(int seatIndex) {
    if (APlayer* seat = AllPlayers().value(seatIndex))
        seat->DisableAllPawnMovement();
    OnPlayerAdded(seatIndex);
}

void GameStateManager::UpdateAllPawnIndex() {
    const int pawnCount = GameMaster::GetInstance()->GetTotalPawns();
    for (const APlayer* seat : AllPlayers()) {
        QList<int>& positions = _currentgameData.playerData[seat->turnIndex].pawnPos;
        // The transform writes one entry for each pawn without growing the list, so both sizes
        // must fit. With four pawns to a seat, a seat that has none is passed over and keeps its
        // recorded positions.
        if (seat->allPawns.size() != pawnCount || positions.size() < pawnCount)
            continue;
        std::ranges::transform(seat->allPawns, positions.begin(),
                               [](const APawn* pawn) { return pawn ? pawn->CurrentBoardIndex : BoardIndex::home; });
    }
}

void GameStateManager::SaveCurrentGameState(GameData& gameState) const {
    // Turn events can still arrive after EndSaving; without this check they would write the
    // cleared save again.
    if (_gameOver)
        return;
    gameState.gameMode = _gameMode;
    gameState.gameName = _gameName;
    const ITurnHandler* turns = TurnHandlerProvider::Current();
    const APlayer* seat = turns ? turns->GetCurrentTurnPlayer() : nullptr;
    // The order of this list is the order of finishing, from which the ranks are restored. The
    // contains check keeps a seat from being entered again at each later save.
    if (seat && seat->IsSeated() && seat->HasCompletedGame() &&
        !gameState.gameCompletePlayers.contains(seat->turnIndex))
        gameState.gameCompletePlayers.append(seat->turnIndex);
    GameStateSaver::SaveGameState(gameState, *PlayerDataHandler::GetPlayerData());
}

void GameStateManager::EndSaving() {
    _gameOver = true;
    ClearGameProgress();
}

void GameStateManager::ClearGameProgress() const {
    GameStateSaver::ClearSave(_gameMode, _gameName);
}

void GameStateManager::OnPlayerInitializationComplete() {
    // Online positions come from the server, so a local save is not consulted there.
    if (_gameMode == EGameMode::Online || !GameStateSaver::IsSavePresent(_gameMode, _gameName))
        return;
    LoadPreviousSave(_gameMode);
    RepositionAllPlayersAndPawn(_currentgameData);
    // The saved index is the seat whose turn was last started, and making it the next one gives
    // that seat the turn.
    if (ITurnHandler* turns = TurnHandlerProvider::Current())
        turns->GetTurnData()->nextIndex = _currentgameData.index;
}

void GameStateManager::LoadPreviousSave(EGameMode gameMode) {
    // A failed load gives a fresh record, so the later steps always have one to work with.
    _currentgameData = GameStateSaver::LoadGameState(gameMode, _gameName).value_or(GameData(4));
}

void GameStateManager::RepositionAllPlayersAndPawn(const GameData& gameData) const {
    GameMaster::GetInstance()->gameCompletedPlayers = gameData.gameCompletePlayers;
    for (APlayer* seat : AllPlayers()) {
        // Place in the list plus one is the rank: with {2, 0}, seat 2 gets rank 1 and seat 0 gets
        // rank 2.
        if (const qsizetype place = gameData.gameCompletePlayers.indexOf(seat->turnIndex); place >= 0)
            seat->SetGameCompleteRank(static_cast<int>(place) + 1);
        seat->DisableAllInteractablePawns();
        if (!seat->IsSeated())
            continue;
        const QList<int> positions = gameData.playerData.value(seat->turnIndex).pawnPos;
        for (qsizetype number = 0; number < seat->allPawns.size(); ++number) {
            // Pawns saved below the first cell are left where they are. No upper limit is needed
            // for a loaded save, since GameStateSaver has already checked its cells against the
            // board.
            if (positions.value(number) >= BoardIndex::first)
                seat->allPawns[number]->SetCurrentBoardIndex(positions[number]);
        }
    }
}

void GameStateManager::OnPlayerReconnected(const GameData& gameData) {
    // Raised ahead of the player count check, so it comes even for a snapshot that is then
    // refused.
    emit snapshotStarted();
    ApplySnapshot(gameData, false, false);
}

void GameStateManager::OnPositionDataReceived(const GameData& gameData) {
    // Once the game is over, the number of players in the room no longer has to match.
    ApplySnapshot(gameData, GameManager::GameOver(), true);
}

void GameStateManager::ApplySnapshot(const GameData& gameData, bool acceptAnyCount, bool confirmWithYes) {
    const int roomPlayers = gameData.room ? static_cast<int>(gameData.room->roomPlayers.size()) : 0;
    // A snapshot without a room counts as 0 players. With 4 in the match and 3 in the room it is
    // refused, unless any count is accepted.
    if (acceptAnyCount || roomPlayers == GameMaster::GetInstance()->GetTotalPlayers()) {
        RepositionPawnWithReconnectData(gameData, roomPlayers);
        return;
    }
    const Callback<> leave(this, [] {
        TweenPanelManager::Instance()->ClosePreviousWindow();
        SceneLoader::Instance()->QuitGame();
    });
    DialougeManager::ShowAlertDialog("Error", "Error occured when trying to reconnect !", confirmWithYes,
                                     !confirmWithYes, leave, leave, false, "OK", "OK");
}

void GameStateManager::RepositionPawnWithReconnectData(const GameData& gameData, int totalPlayers) {
    // This return also protects the reading of playerData[0] below.
    if (gameData.playerData.isEmpty()) {
        const auto leave = [this] {
            emit gameOverCheckRequested();
            SceneLoader::Instance()->QuitGame();
        };
        DialougeManager::ShowAlertDialog("Internal Error", "Server Error, please return to the main menu", true, false,
                                         {}, {this, leave});
        return;
    }

    emit snapshotStarted();
    const PlayerList players = AllPlayers();
    // Markers go before the pawns are moved, since they belong to the old cells;
    // RestoreInteraction sets the new ones.
    for (APlayer* seat : players)
        seat->DisableAllInteractablePawns();

    const auto* turns = qobject_cast<IOnlineTurnHandler*>(TurnHandlerProvider::Current());
    const int lastIndex = GameBoard::Instance()->GetLastIndex();
    for (int serverSeat = 0; serverSeat < totalPlayers; ++serverSeat) {
        // The server numbers the seats in its own way, so its number is translated before a local
        // seat is chosen. Without an online turn handler the index is -1, and the seat is logged
        // and skipped.
        APlayer* seat = players.value(turns ? turns->GetModifiedTurnIndex(serverSeat) : -1);
        if (!seat) {
            Log::Warning(QStringLiteral("The snapshot's seat %1 is not in this match").arg(serverSeat));
            continue;
        }
        // The finishing order is read from the first entry alone and matched by player id, so it
        // needs no seat translation.
        if (const qsizetype place = gameData.playerData[0].gameOverPlayers.indexOf(seat->GetInfo().playerId);
            place >= 0)
            seat->SetGameCompleteRank(static_cast<int>(place) + 1);

        // Positions are looked up by the server's number, not by the translated one.
        const QList<int> positions = gameData.playerData.value(serverSeat).pawnPos;
        for (qsizetype number = 0; number < seat->allPawns.size(); ++number) {
            // Home and the last cell are both valid. A pawn with a missing or invalid entry stays
            // where it is while the others are still placed.
            if (number < positions.size() && positions[number] >= BoardIndex::home && positions[number] <= lastIndex)
                PlaceFromSnapshot(*seat->allPawns[number], positions[number]);
            else
                Log::Warning(QStringLiteral("The snapshot has no usable cell for pawn %1 of seat %2")
                                 .arg(number)
                                 .arg(serverSeat));
        }
    }
    // Comes after the placing, because whether a pawn can move with a roll depends on its cell.
    // The queue is released last, so its events meet a finished board.
    RestoreInteraction(gameData);
    emit snapshotApplied();
}

// Each case needs its die or seat; if that is absent, nothing changes. For a pawn choice the
// server's roll is used, so the player does not roll again.
void GameStateManager::RestoreInteraction(const GameData& gameData) const {
    auto* dice = FindComponent<IDieProvider>();
    IDie* die = dice ? dice->CurrentDie() : nullptr;
    const ITurnHandler* turns = TurnHandlerProvider::Current();
    APlayer* seat = turns ? turns->GetCurrentTurnPlayer() : nullptr;

    if (gameData.interactionState == EOnlineInteractionState::DiceRoll && die)
        die->EnableInteractHighLight();
    else if (gameData.interactionState == EOnlineInteractionState::NoInteraction && die)
        die->DisableInteractHighlight();
    else if (gameData.interactionState == EOnlineInteractionState::PawnInteract && seat)
        seat->GetInteractablePawns(gameData.dice, true);
}
