/*
 * Keeps the shared match state ready while the player is in the menu. It follows the socket's
 * signals to store a starting game, to pass on private room updates and to fill MultiplayerStatus
 * from an unfinished game, from which a rejoin can then be made.
 */
#include "online/rooms/Lobby.h"

#include "online/ProfileInfoHolder.h"
#include "online/resume/StoredRoom.h"
#include "online/rooms/JoinRequest.h"
#include "online/socket/SocketHandler.h"

void Lobby::SetMaxPlayer(int count) {
    Log::Info(QStringLiteral("setting max player is : %1").arg(count));
    MultiplayerStatus::MaxPlayerAllowed = count;
}

void Lobby::OnStart() {
    SetMaxPlayer(2);
    const SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    // SocketHandler sets the current room before it emits this signal, and the stored record is
    // built from that room.
    connect(socket, &SocketHandler::gameStartEvent, this, &Networking::StoredRoom::SaveCurrentMultiplayerData);
    connect(socket, &SocketHandler::previousRoomFoundEvent, this, &Lobby::OnPreviousGameCheckComplete);
    connect(socket, &SocketHandler::OnRoomUpdateEvent, this, [this](const RoomInfo& room) {
        if (!room.isPublic)
            emit PrivateRoomUpdateEvent(room);
    });
    connect(socket, &SocketHandler::reconnectionSuccessEvent, this, [](const GameData& snapshot) {
        if (snapshot.room && snapshot.room->roomPlayers.contains(ProfileInfoHolder::GetPlayerId()))
            MultiplayerStatus::TotalPlayers = static_cast<int>(snapshot.room->roomPlayers.size());
    });
}

void Lobby::OnPreviousGameCheckComplete(const ReconnectInfo& record) {
    if (!record.room) {
        Log::Info("previous room not found");
        return;
    }
    if (!record.isPlaying || record.room->gameCompleted)
        return;
    // Rejoining rests on what is set from here on: ReconnectionHandler forgets the stored room
    // when RoomSettings is missing, and SocketHandler::ReconnectToRoom sends nothing without a
    // current room.
    MultiplayerStatus::TotalPlayers = MultiplayerStatus::MaxPlayerAllowed = record.maxplayers;
    MultiplayerStatus::PlayerColor = record.color;
    MultiplayerStatus::RoomSettings = Networking::JoinRequest(JoinAction::Reconnect, record.maxplayers, record.color,
                                                              record.room->gameName, record.room->roomName);
    MultiplayerStatus::SetCurrentRoomInfo(record.room);
}
