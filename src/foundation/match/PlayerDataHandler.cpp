/*
 * Creates the default match on first use and moves match records to and from the preferences.
 */
#include "foundation/match/PlayerDataHandler.h"

#include "foundation/Constant.h"
#include "platform/storage/Preferences.h"

std::shared_ptr<PlayerData> PlayerDataHandler::GetPlayerData() {
    if (!_playerData)
        _playerData = std::make_shared<PlayerData>(4, 2, EGameMode::Local, EGameName::Ludo);
    return _playerData;
}

void PlayerDetailsLoader::SavePlayerDetail(std::shared_ptr<PlayerData> data) {
    // The record is shared, not copied: later edits show in the current configuration but need
    // another save to be stored.
    PlayerDataHandler::SetPlayerData(data);
    Preferences::SetRecord(Constant::PlayerDetails, data);
}

std::shared_ptr<PlayerData> PlayerDetailsLoader::LoadPlayerDetails() {
    const auto stored = Json::ReadShared<PlayerData>(Preferences::GetString(Constant::PlayerDetails));
    // Loading leaves the current configuration untouched; the caller decides whether to set it.
    return stored && stored->IsWellFormed() ? stored : nullptr;
}
