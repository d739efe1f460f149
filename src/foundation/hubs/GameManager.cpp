#include "foundation/hubs/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/SharedWithQml.h"

GameManager* GameManager::Events() {
    static GameManager hub;
    return &hub;
}

GameManager* GameManager::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(Events());
}

void GameManager::SetLoggedInToGameplayServer(bool connected) {
    const bool previous = std::exchange(_connectedToServer, connected);
    emit Events()->onConnectionStatusChanged(connected);
    if (connected != previous)
        emit Events()->connectedToServer(connected);
}

void GameManager::SetPawnInteractionAvailable(bool available) {
    _pawnInteractionAvailable = available;
    Log::Info(QStringLiteral("pawn interaction available : %1").arg(available ? "True" : "False"));
}

void GameManager::StartGame() {
    emit Events()->onGameStarted();
}

void GameManager::PauseGame() {
    _gamePaused = true;
    emit Events()->onGamePaused(true);
}

void GameManager::ResumeGame() {
    _gamePaused = false;
    emit Events()->onGamePaused(false);
}

void GameManager::CompleteGame() {
    Log::Info("game complete");
    _gameOver = true;
    emit Events()->onGameComplete();
    PauseGame();
}

void GameManager::InteractWithPawn() {
    emit Events()->onInteractedWithPawn();
}

void GameManager::InteractWithDice() {
    emit Events()->onInteractedWithDice();
}

void GameManager::NotifyAllPlayersInitialized() {
    emit Events()->onAllPlayersInitialized();
}

void GameManager::NotifyDiceRollComplete(int rolledDice) {
    emit Events()->onDiceRollComplete(rolledDice);
}

void GameManager::NotifyServerMaintenance(const MaintenanceDto& maintenance) {
    _serverMaintenance = maintenance.inMaintenance;
}
