#include "screens/menu/ModeButtonsManager.h"

#include "engine/Engine.h"
#include "foundation/match/PlayerDetailsManager.h"

void MainGroupButtonsManager::OnEnable() {
    connect(Engine::Instance(), &Engine::keyPressed, this, &MainGroupButtonsManager::OnKey, Qt::UniqueConnection);
}

void MainGroupButtonsManager::OnDisable() {
    disconnect(Engine::Instance(), &Engine::keyPressed, this, &MainGroupButtonsManager::OnKey);
}

void MainGroupButtonsManager::OnKey(int key) {
    if (key != Qt::Key_Space)
        return;
    // A shortcut for testing: the window keeps its pictures until the next switch.
    PlayerDetailsManager::PlayerData()->gameName = EGameName::Ludo;
}
