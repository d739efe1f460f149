/*
 * Tests whether a public match may be requested, then hands the request to
 * GamePlayServerLoginSystem.
 */
#include "online/rooms/PublicRoomHandler.h"

#include "economy/currency/Currency.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/PlayerDataHandler.h"
#include "online/rooms/GamePlayServerLoginSystem.h"
#include "online/rooms/Lobby.h"
#include "services/config/MaintenanceChecker.h"

namespace {

// Tests the lowest stake only; SocketHandler::JoinPublicRoom tests the chosen one. With 300 coins
// and a bet of 500, the request passes here and stops there.
bool CanAffordLowestStake() {
    return KelvoPlugins::Currency::MayAfford(CurrencyConstants::COINS_KEY, PublicRoomHandler::minBetRequired);
}

} // namespace

void PublicRoomHandler::JoinPublicRoom() {
    // Maintenance is tested first because it is the one refusal with an alert, which should appear
    // even when the player is logged out or short of coins.
    if (!RefuseForMaintenance() && GameManager::LoggedInToGameplayServer() && CanAffordLowestStake())
        GamePlayServerLoginSystem::JoinPublicRoom(PlayerDataHandler::GetPlayerData()->gameName);
}

void PublicRoomHandler::JoinPublicAdventure() {
    if (!CanAffordLowestStake())
        return;
    // An earlier match may have left another game or mode in the configuration, so it is set
    // before the request goes out.
    PlayerData& match = *PlayerDataHandler::GetPlayerData();
    match.gameMode = EGameMode::Online;
    match.gameName = EGameName::SnakeAdventure;
    match.playerInfos[1].playerType = EPlayerType::Human;
    GamePlayServerLoginSystem::JoinPublicRoom(EGameName::SnakeAdventure);
}

void PublicRoomHandler::AssignMaxPlayers(int count) {
    Lobby::SetMaxPlayer(count);
}

bool PublicRoomHandler::RefuseForMaintenance() {
    if (!KelvoPlugins::MaintenanceChecker::IsMaintenanceOn())
        return false;
    Log::Info("server in maintenance");
    DialougeManager::ShowAlertDialog(Constant::MaintenanceNoticeTitle, Constant::ServerInMaintenance, true, false);
    return true;
}
