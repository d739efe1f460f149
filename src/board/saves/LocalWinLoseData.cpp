/*
 * Counts games and wins per game mode in the preferences. Each notification changes this object's
 * counters and writes the whole record back, so an outdated copy would overwrite newer counts.
 */
#include "board/saves/LocalWinLoseData.h"

#include "board/seats/APlayer.h"
#include "foundation/match/CurrentGame.h"
#include "platform/storage/Preferences.h"

namespace {

// The mode is read on each call: loading in one mode and saving in another writes to the second
// mode's record.
QString SaveKey() {
    return "LocalWinLoseData" + EnumName(CurrentGame::GetCurrentGameMode());
}

} // namespace

LocalWinLoseData LocalWinLoseData::Data() {
    const std::optional<LocalWinLoseData> stored = Load();
    if (!stored)
        Save({});
    return stored.value_or(LocalWinLoseData());
}

std::optional<LocalWinLoseData> LocalWinLoseData::Load() {
    return Preferences::GetRecord<LocalWinLoseData>(SaveKey());
}

void LocalWinLoseData::Save(const LocalWinLoseData& localData) {
    Preferences::SetRecord(SaveKey(), localData);
}

void LocalWinLoseData::NotifyGameStarted() {
    ++totalGames;
    Save(*this);
}

void LocalWinLoseData::NotifyGameOver(const APlayer* winner) {
    if (winner && winner->IsHuman())
        ++totalWins;
    Save(*this);
}
