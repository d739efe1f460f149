#include "screens/lobby/DeeplinkingHandler.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "screens/lobby/PrivateRoomJoinhandler.h"
#include "tools/links/DeepLinkingManager.h"

namespace Deeplinking {

void DeeplinkingHandler::OnStart() {
    connect(DeepLinkingManager::Events(), &DeepLinkingManager::onRoomFromDeepLink, this,
            &DeeplinkingHandler::ServeWaitingLink);
    connect(GameManager::Events(), &GameManager::connectedToServer, this, [this](bool connected) {
        if (connected)
            return ServeWaitingLink();
        if (IsInvoking("Join")) // The link waits for the next connection.
            checkDeeplink = true;
        CancelInvoke();
        // The notice of a lost connection tells the player, once, unless the connection comes straight back.
        setProperty("joining", false);
    });
    ServeWaitingLink();
}

void DeeplinkingHandler::ServeWaitingLink() {
    if (GameManager::LoggedInToGameplayServer() && (DeepLinkingManager::ClaimRoom() || checkDeeplink))
        JoinRoom();
}

void DeeplinkingHandler::JoinRoom() {
    checkDeeplink = false;
    const QString room = DeepLinkingManager::GetDeepLinkRoom().trimmed();
    const auto current = MultiplayerStatus::CurrentRoomInfo();
    if (room.isEmpty() || (current && current->roomName == room))
        return;
    TelemetryInit::AnalyticsLog("JOINED_ROOM_FROM_DEEPLINK");
    setProperty("joining", true);
    // The game is not taken from the link, since a short one has none: the lobby follows the room's own.
    const auto join = [this, room] {
        setProperty("joining", false);
        if (auto* lobby = FindComponent<Networking::PrivateRoomJoinhandler>()) {
            Log::Info("try joining room " + room);
            lobby->JoinPrivateRoom(room);
        }
    };
    CancelInvoke();
    Invoke("Join", join, 2);
}

} // namespace Deeplinking
