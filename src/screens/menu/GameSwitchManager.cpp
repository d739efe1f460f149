/*
 * Writes the chosen game to both player records, then tells the panel and the MenuEvents
 * listeners. SwitchMode toggles between Ludo and SnakeClassic behind a panel and redraws this
 * window a second later; SwitchModeWithGameName takes a given game and redraws at once. The
 * records come first, so that a listener reading them finds the new game.
 */
#include "screens/menu/GameSwitchManager.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/hubs/MenuEvents.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"
#include "foundation/widgets/GameButton.h"

namespace {
constexpr double switchSeconds = 1;
}

void GameSwitchManager::SelectGame(EGameName gameName) {
    PlayerDetailsManager::PlayerData()->gameName = gameName;
    PlayerDataHandler::GetPlayerData()->gameName = gameName;
}

void GameSwitchManager::SwitchMode() {
    ShowSwitchPanel(true);
    const EGameName current = PlayerDataHandler::GetPlayerData()->gameName;
    // Ludo turns to SnakeClassic and SnakeClassic to Ludo. With another game nothing is switched,
    // but the panel still shows for its second.
    if (current == EGameName::Ludo || current == EGameName::SnakeClassic) {
        const bool toLudo = current == EGameName::SnakeClassic;
        const EGameName next = toLudo ? EGameName::Ludo : EGameName::SnakeClassic;
        SelectGame(next);
        OnGameModeChangeRequested(toLudo ? "Ludo" : "Snake and Ladder");
        emit MenuEvents::Events()->OnGameModeSwitched(next);
    }

    const auto finish = [this] {
        // Reads the record again instead of using next, so a switch made by name during that
        // second is what gets shown.
        UpdateCurrentGameMode();
        ShowSwitchPanel(false);
    };
    GameWait::SimpleWait(this, finish, switchSeconds);
}

void GameSwitchManager::SwitchModeWithGameName(EGameName gameName) {
    SelectGame(gameName);
    OnGameModeChangeRequested(EnumName(gameName));
    HandleGameNameUpdated(gameName);
    emit MenuEvents::Events()->OnGameModeSwitched(gameName);
    TelemetryInit::AnalyticsLog("GameSwitched", "GameName", EnumName(gameName));
}

void GameSwitchManager::OnGameModeChangeRequested(const QString& name) const {
    if (modeSwitchPanel)
        modeSwitchPanel->OnGameModeChangeRequested(name);
}

void GameSwitchManager::ShowSwitchPanel(bool shown) const {
    if (modeSwitchPanel)
        SetActive(modeSwitchPanel->Item(), shown);
}

void GameSwitchManager::HandleGameNameUpdated(EGameName gameName) {
    // Other games keep the last value, but changed is emitted and the buttons are refreshed for
    // them too.
    if (gameName == EGameName::Ludo || gameName == EGameName::SnakeClassic)
        _showsLudo = gameName == EGameName::Ludo;
    emit changed();
    StartAnimating();
}

void GameSwitchManager::UpdateCurrentGameMode() {
    HandleGameNameUpdated(PlayerDataHandler::GetPlayerData()->gameName);
}

void GameSwitchManager::StartAnimating() {
    for (GameButton* button : FindComponents<GameButton>())
        button->SetButtons();
}
