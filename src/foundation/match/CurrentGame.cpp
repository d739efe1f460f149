/*
 * Answers questions from two independent sources: the shared match configuration for mode and
 * game, and the scene manager for what is open. The configuration can name a game while the main
 * menu is still showing, so the two kinds of answer need not agree.
 */
#include "foundation/match/CurrentGame.h"

#include "engine/scene/SceneManager.h"
#include "foundation/Constant.h"
#include "foundation/match/PlayerDataHandler.h"

bool CurrentGame::IsThisOnlineMode() {
    return GetCurrentGameMode() == EGameMode::Online;
}

EGameMode CurrentGame::GetCurrentGameMode() {
    return PlayerDataHandler::GetPlayerData()->gameMode;
}

EGameName CurrentGame::GetCurrentGameType() {
    return PlayerDataHandler::GetPlayerData()->gameName;
}

bool CurrentGame::IsCurrentGameModeValid(EGameMode gameMode, EGameName gameName) {
    return GetCurrentGameMode() == gameMode && GetCurrentGameType() == gameName;
}

QString CurrentGame::GetCurrentGameNameWithoutSnake() {
    // "SnakeClassic" becomes "Classic" and "Ludo" stays as it is.
    return EnumName(GetCurrentGameType()).remove("Snake");
}

bool CurrentGame::IsThisMainMenu() {
    return SceneManager::ActiveIndex() == Constant::MAIN_MENU_SCENE;
}

bool CurrentGame::IsThisGameScene(int checkIndex) {
    // Every index above the main menu's counts as a game scene.
    return (checkIndex == -1 ? SceneManager::ActiveIndex() : checkIndex) > Constant::MAIN_MENU_SCENE;
}

bool CurrentGame::IsThisGameScene(EGameName gameName) {
    // Works only while the values of EGameName equal the scene indices, such as 4 for Ludo.
    return SceneManager::ActiveIndex() == static_cast<int>(gameName);
}

bool CurrentGame::IsThisAdventureScene() {
    return IsThisGameScene(EGameName::SnakeAdventure);
}
