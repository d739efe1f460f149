#pragma once

#include "platform/json/Json.h"

/// The games and wins of all modes on this device.
struct GameWinLoseInfo {
    float gameWin = 0;
    float totalGame = 0;
    bool isFirstGame = false;
    bool gameInProgress = false;
    JSON_RECORD(gameWin, totalGame, isFirstGame, gameInProgress)

    /// The stored record, or a fresh one.
    static GameWinLoseInfo GetWinLoseInfo();
    static void SaveGameLoseInfo(const GameWinLoseInfo& gameWinLoseInfo);

    void OnGameStarted();
    static void OnGameComplete(bool gameWon);
    static void ResetFirstGame(GameWinLoseInfo& gameWinLoseInfo);
    static void ResetProgress();
};
