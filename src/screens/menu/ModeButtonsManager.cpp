#include "screens/menu/ModeButtonsManager.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "screens/menu/GameSwitchManager.h"

void MainGroupButtonsManager::OnEnable() {
    connect(Engine::Instance(), &Engine::keyPressed, this, &MainGroupButtonsManager::OnKey, Qt::UniqueConnection);
}

void MainGroupButtonsManager::OnDisable() {
    disconnect(Engine::Instance(), &Engine::keyPressed, this, &MainGroupButtonsManager::OnKey);
}

void MainGroupButtonsManager::OnKey(int key) {
    if (key != Qt::Key_Space)
        return;
    PlayerDetailsManager::PlayerData()->gameName = EGameName::Ludo;
    // The window shows the game that its buttons will start.
    if (GameSwitchManager* games = FindComponent<GameSwitchManager>())
        games->UpdateCurrentGameMode();
}
