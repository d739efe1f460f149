#pragma once

#include "foundation/match/MatchEnums.h"
#include "platform/json/Json.h"

#include <QStringList>

namespace Networking {

/// The server's record of a room.
struct RoomInfo {
    QString roomName;
    /// Those present now, in lobby order.
    QStringList players;
    /// Every seat of the game in the server's order, also one whose player has dropped.
    QStringList roomPlayers;
    bool isPublic = false;
    bool isFull = false;
    bool gameCompleted = false;
    /// In the order of `players`.
    std::vector<EPlayerColor> color;
    /// By seat, like the equipped items.
    std::vector<EPlayerColor> roomColors;
    QStringList equippedPawn;
    QStringList equippedDice;
    QStringList equippedFrame;
    QString equippedBoard;
    bool gameStarted = false;
    EGameName gameName{};
    JSON_RECORD(roomName, players, roomPlayers, isPublic, isFull, gameCompleted, color, roomColors, equippedPawn,
                equippedDice, equippedFrame, equippedBoard, gameStarted, gameName)

    QString ToString() const { return "Room Data is : " + Json::Write(*this); }
};

} // namespace Networking

using Networking::RoomInfo;
