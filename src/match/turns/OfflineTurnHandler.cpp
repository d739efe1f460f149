/*
 * Runs the turn cycle on one shared TurnData, which carries the seat's index, the next index and
 * the roll. Once the players are ready, a delayed StartTurn picks a seat, fixes its roll and
 * readies it for the dice. The move validator plays that roll and calls FinishTurn, which cleans
 * up the seat and schedules the next StartTurn. The cycle stops when the game is over or no seat
 * can play.
 */
#include "match/turns/OfflineTurnHandler.h"

#include "board/setup/GameMaster.h"
#include "dice/die/DiceProvider.h"
#include "dice/die/NewDice.h"
#include "foundation/Constant.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"

void OfflineTurnHandler::OnCreate() {
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &OfflineTurnHandler::OnGameComplete);
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &OfflineTurnHandler::PopulatePlayersData);
}

void OfflineTurnHandler::OnGameComplete() {
    Log::Info("Game Complete -------------------");
    _gameComplete = true;
}

APlayer* OfflineTurnHandler::GetCurrentTurnPlayer() const {
    return _currentTurnPlayer;
}

const PlayerList& OfflineTurnHandler::AllPlayers() {
    // Fetching on demand lets the list be used before PopulatePlayersData has run.
    if (_allPlayers.isEmpty() && GameMaster::GetInstance())
        _allPlayers = GameMaster::GetInstance()->GetAllInitializePlayers();
    return _allPlayers;
}

void OfflineTurnHandler::PopulatePlayersData(const PlayerList& players) {
    // A position in this list is the seat number that TurnData carries, so the order of players
    // matters.
    _allPlayers.clear();
    for (const auto& player : players) {
        if (!_allPlayers.contains(player))
            _allPlayers.append(player);
    }
    StartGame();
}

void OfflineTurnHandler::StartGame() {
    GameWait::Wait(
        this, "NotifyGameStart", [this] { NotifyGameStart(); }, gameStartDelay);
    GameWait::Wait(
        this, "StartTurn", [this] { StartTurn(_turnData); }, gameStartDelay);
}

void OfflineTurnHandler::StartTurn(std::shared_ptr<TurnData> turnData) {
    // FinishTurn schedules another turn even after the game is complete; this check is what ends
    // the cycle.
    if (GameManager::GameOver() || _gameComplete) {
        Log::Info("Game Over no need for new turn");
        return;
    }
    if (!AdvanceSeat(*turnData)) {
        TelemetryInit::CrashLog(
            QString("recursion in turn %1 , %2")
                .arg(EnumName(CurrentGame::GetCurrentGameMode()), EnumName(CurrentGame::GetCurrentGameType())));
        SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
        return;
    }

    // The roll is fixed before the player touches the dice. It must come after AdvanceSeat, which
    // still reads the previous roll from the same object.
    turnData->SetDice(DiceProvider::Instance()->GetCurrentDice()->GetRandomDice(_currentTurnPlayer->turnIndex));
    _currentTurnPlayer->InitializePlayerForDiceRoll(_firstTurn);
    emit TurnStartEvent();

    // The flag is cleared after InitializePlayerForDiceRoll has received it, so the start is
    // announced once per handler.
    if (std::exchange(_firstTurn, false)) {
        GameManager::StartGame();
        ReportGameStart();
    }
}

bool OfflineTurnHandler::AdvanceSeat(TurnData& turn) {
    // The dice still holds the last roll here. An entering roll earns the same seat another turn
    // unless it has finished, whatever nextIndex said.
    if (turn.Dice() == DiceValue::enter && _currentTurnPlayer && !_currentTurnPlayer->HasCompletedGame())
        turn.nextIndex = turn.index;

    // With four seats, seat 1 just played and seat 2 empty, the first try moves to 2 and the
    // second settles on 3, leaving 0 as next. Stopping after seatCount tries prevents an endless
    // search when nobody can play.
    for (int tried = 0; tried < seatCount; ++tried) {
        turn.index = turn.nextIndex;
        turn.nextIndex = SeatAfter(turn.index);
        _currentTurnPlayer = AllPlayers().value(turn.index);
        if (_currentTurnPlayer && _currentTurnPlayer->IsSeated() && !_currentTurnPlayer->HasCompletedGame())
            return true;
    }
    return false;
}

void OfflineTurnHandler::ReportGameStart() const {
    TelemetryInit::AnalyticsLog("GAME_STARTED",
                                {{"GAME_MODE", EnumName(CurrentGame::GetCurrentGameMode())},
                                 {"NUMBER_OF_PAWNS", QString::number(GameMaster::GetInstance()->GetTotalPawns())}});
}

void OfflineTurnHandler::FinishTurn(std::shared_ptr<TurnData> turnData) {
    if (APlayer* player = AllPlayers().value(turnData->index))
        player->CleanUpTurnState();
    GameWait::Wait(
        this, "StartTurn", [this, turnData] { StartTurn(turnData); }, turnSwitchDelay);
    // Progress is recounted on this signal, while index still names the seat that has just played,
    // since the next turn waits for turnSwitchDelay.
    if (!_gameComplete)
        emit TurnFinishEvent();
}
