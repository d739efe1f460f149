#pragma once

#include "foundation/match/MatchEnums.h"

/// Questions about the current match configuration and the open scene.
class CurrentGame {
public:
    static bool IsThisOnlineMode();
    static EGameMode GetCurrentGameMode();
    static EGameName GetCurrentGameType();
    static bool IsCurrentGameModeValid(EGameMode gameMode, EGameName gameName);
    /// "Classic", "Adventure" or "Ludo".
    static QString GetCurrentGameNameWithoutSnake();

    static bool IsThisMainMenu();
    /// -1 asks about the open scene.
    static bool IsThisGameScene(int checkIndex = -1);
    static bool IsThisGameScene(EGameName gameName);
    static bool IsThisAdventureScene();
};
