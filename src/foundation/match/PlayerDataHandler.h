#pragma once

#include "foundation/match/PlayerData.h"

#include <memory>

/// Holds the one match configuration of the process.
class PlayerDataHandler {
public:
    /// Never null: two people at Ludo until something else is chosen.
    static std::shared_ptr<PlayerData> GetPlayerData();
    static void SetPlayerData(std::shared_ptr<PlayerData> data) { _playerData = std::move(data); }

private:
    static inline std::shared_ptr<PlayerData> _playerData;
};

/// The stored copy of the last match that was set up.
class PlayerDetailsLoader {
public:
    /// Also makes it the current configuration.
    static void SavePlayerDetail(std::shared_ptr<PlayerData> data);
    /// Null when nothing usable is stored.
    static std::shared_ptr<PlayerData> LoadPlayerDetails();
};
