/*
 * Buttons of the main menu open these screens, and all choices are written straight into the one
 * record that PlayerDetailsManager holds, so the pawn count and game name read here are whatever
 * was last stored there. Showing the panel closes the main group and closing it opens the group
 * again. Starting hands the record to PlayerDataHandler before the scene is loaded.
 */
#include "screens/setup/MatchSetup.h"

#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "screens/menu/MainMenuReferenceManager.h"
#include "screens/menu/UIManager.h"

void MatchSetup::OpenOn(void (ModeButtonsManager::*pressed)()) {
    connect(MainMenuReferenceManager::instance()->MainGroupManager(), pressed, this, [this] {
        Execute();
        emit changed();
        emit opened();
    });
}

void MatchSetup::ShowPanel() {
    auto* menu = MainMenuReferenceManager::instance();
    _panel->Open();
    menu->MainGroup()->Close();
    if (auto* checker = menu->PreviousSaveFileChecker())
        checker->CheckSaveFile();
}

void MatchSetup::HandlePanelClose() {
    MainMenuReferenceManager::instance()->MainGroup()->Open();
    UIManager::instance()->AnimateUtilityBars();
}

void MatchSetup::OnSelectPawn(int count) {
    PlayerDetailsManager::PlayerData()->noOfPawns = count;
    emit changed();
}

void MatchSetup::LoadScene() {
    const auto data = PlayerDetailsManager::PlayerData();
    PlayerDataHandler::SetPlayerData(data);
    // Any name other than Ludo falls back to SnakeClassic, and the enum's numeric value is itself
    // the scene index.
    const EGameName game = data->gameName == EGameName::Ludo ? EGameName::Ludo : EGameName::SnakeClassic;
    SceneLoader::Instance()->LoadScene(static_cast<int>(game));
}

int MatchSetup::NoOfPawns() const {
    return PlayerDetailsManager::PlayerData()->noOfPawns;
}

bool MatchSetup::IsLudo() const {
    return PlayerDetailsManager::PlayerData()->gameName == EGameName::Ludo;
}
