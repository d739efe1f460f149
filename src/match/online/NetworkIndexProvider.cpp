/*
 * Rotates seat numbers by the player's own place in the room, which is taken again from each game
 * start and each found room that lists players.
 */
#include "match/online/NetworkIndexProvider.h"

#include "engine/scene/SceneObjects.h"
#include "online/MultiplayerStatus.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/SocketHandler.h"

NetworkIndexProvider* NetworkIndexProvider::GetInstance() {
    return FindInstance<NetworkIndexProvider>();
}

void NetworkIndexProvider::OnCreate() {
    const SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(socket, &SocketHandler::gameStartEvent, this, &NetworkIndexProvider::CalculatePlayersIndex);
    connect(socket, &SocketHandler::previousRoomFoundEvent, this, [this](const Networking::ReconnectInfo& record) {
        // An empty list would set the seat count to 0 and turn every later lookup into -1.
        if (record.room && !record.room->roomPlayers.isEmpty())
            CalculatePlayersIndex(*record.room);
    });
}

void NetworkIndexProvider::CalculatePlayersIndex(const RoomInfo& roomInfo) {
    _totalPlayers = static_cast<int>(roomInfo.roomPlayers.size());
    if (const qsizetype own = roomInfo.roomPlayers.indexOf(ProfileInfoHolder::GetPlayerId()); own >= 0)
        MultiplayerStatus::PlayerIndex = _networkIndex = static_cast<int>(own);
}

int NetworkIndexProvider::GetModifiedTurnIndex(int index) const {
    // In a room of 4 with own place 3, server seat 1 becomes (1 + 4 - 3) % 4 = 2, and
    // GetServerIndex gives (2 + 3) % 4 = 1 again. IsSeat comes first, which also keeps the
    // remainder from dividing by 0 before a room is known.
    return IsSeat(index) ? (index + _totalPlayers - _networkIndex % _totalPlayers) % _totalPlayers : -1;
}

int NetworkIndexProvider::GetServerIndex(int playableIndex) const {
    return IsSeat(playableIndex) ? (playableIndex + _networkIndex) % _totalPlayers : -1;
}
