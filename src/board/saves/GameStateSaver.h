#pragma once

#include "foundation/match/PlayerData.h"
#include "online/protocol/GameData.h"

/// The saved games, one for each mode and game: a position and the configuration that it belongs to.
/// A save counts only while both can be read and are in range.
class GameStateSaver {
public:
    static void SaveGameState(const GameData& save, const PlayerData& playerData);
    static void SavePlayerData(const PlayerData& playerData);
    static void ClearSave(EGameMode gameMode, EGameName gameName);

    static bool IsSavePresent(EGameMode gameMode, EGameName gameName);
    static std::optional<GameData> LoadGameState(EGameMode gameMode, EGameName gameName);
    static std::shared_ptr<PlayerData> LoadPlayerData(EGameMode gameMode, EGameName gameName);

    /// The set-up screens offer their choices here, but none is kept.
    static void SavePlayerPreferenceData(const PlayerData& /*playerData*/) {}
    static std::shared_ptr<PlayerData> LoadPlayerPreferenceData(EGameMode gameMode, EGameName gameName);
};
