/*
 * Keeps the player's game counts as one stored record, which each change reads or takes from the
 * caller, alters and writes back whole.
 */
#include "board/saves/GameWinLoseInfo.h"

#include "platform/storage/Preferences.h"

namespace {

constexpr auto saveFile = "GameWinLoseInfo";

} // namespace

GameWinLoseInfo GameWinLoseInfo::GetWinLoseInfo() {
    return Preferences::GetRecord<GameWinLoseInfo>(saveFile).value_or(GameWinLoseInfo());
}

void GameWinLoseInfo::SaveGameLoseInfo(const GameWinLoseInfo& gameWinLoseInfo) {
    Preferences::SetRecord(saveFile, gameWinLoseInfo);
}

void GameWinLoseInfo::OnGameStarted() {
    // A game already in progress is not counted a second time.
    if (gameInProgress)
        return;
    ++totalGame;
    SaveGameLoseInfo(*this);
}

void GameWinLoseInfo::OnGameComplete(bool gameWon) {
    // A loss leaves the stored record untouched.
    if (!gameWon)
        return;
    // Works on the stored record, so this object's own fields stay as they are.
    GameWinLoseInfo info = GetWinLoseInfo();
    info.gameInProgress = false;
    ++info.gameWin;
    SaveGameLoseInfo(info);
}

void GameWinLoseInfo::ResetFirstGame(GameWinLoseInfo& gameWinLoseInfo) {
    gameWinLoseInfo.isFirstGame = false;
    gameWinLoseInfo.gameInProgress = false;
    SaveGameLoseInfo(gameWinLoseInfo);
}

void GameWinLoseInfo::ResetProgress() {
    GameWinLoseInfo info = GetWinLoseInfo();
    info.gameInProgress = false;
    SaveGameLoseInfo(info);
}
