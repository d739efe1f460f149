/*
 * Looks up the save by the mode and game in the current player setup, and either opens the panel
 * for it, resumes it or clears it.
 */
#include "board/saves/PreviousGameFileChecker.h"

#include "board/saves/GameStateSaver.h"
#include "board/saves/GameWinLoseInfo.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/scenes/SceneLoader.h"

void PreviousGameFileChecker::CheckSaveFile() {
    const auto setUp = PlayerDetailsManager::PlayerData();
    // Clearing comes before the presence check, so a first game is not offered an old save.
    if (GameWinLoseInfo::GetWinLoseInfo().isFirstGame)
        ClearSave();
    Log::Info("Checking save " + EnumName(setUp->gameMode));
    if (_saveFilePanel && GameStateSaver::IsSavePresent(setUp->gameMode, setUp->gameName))
        _saveFilePanel->Open();
}

void PreviousGameFileChecker::LoadSave() {
    const auto setUp = PlayerDetailsManager::PlayerData();
    const auto saved = GameStateSaver::LoadPlayerData(setUp->gameMode, setUp->gameName);
    if (!saved)
        return;
    // The saved data must be in place before the scene that plays it loads; the game's enum value
    // serves as the scene index.
    PlayerDataHandler::SetPlayerData(saved);
    SceneLoader::Instance()->LoadScene(static_cast<int>(saved->gameName));
}

void PreviousGameFileChecker::ClearSave() {
    const auto setUp = PlayerDetailsManager::PlayerData();
    GameStateSaver::ClearSave(setUp->gameMode, setUp->gameName);
}
