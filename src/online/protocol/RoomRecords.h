#pragma once

#include "online/protocol/RoomInfo.h"

namespace Networking {

enum class JoinAction { MatchMaking = 1, CreatePrivate, JoinPrivate, Reconnect };

/// A request to join a room.
struct RoomSettings {
    JoinAction joinAction{};
    int maxPlayers = 0;
    QString roomName;
    EPlayerColor color{};
    int coins = 0;
    QString equippedPawn;
    QString equippedCharacter;
    QString equippedDice;
    QString equippedBoard;
    QString equippedFrame;
    EGameName gameName{};
    bool fillWithBot = false;
    JSON_RECORD(joinAction, maxPlayers, roomName, color, coins, equippedPawn, equippedCharacter, equippedDice,
                equippedBoard, equippedFrame, gameName, fillWithBot)
};

/// The answer to a room check, and the stored record of a running game.
struct ReconnectInfo {
    std::vector<EPlayerColor> previousUsedColors;
    EPlayerColor color{};
    int maxplayers = 0;
    int maxPawns = 0;
    bool isPlaying = false;
    int index = 0;
    std::shared_ptr<RoomInfo> room;
    EGameMode gameMode{};
    JSON_RECORD(previousUsedColors, color, maxplayers, maxPawns, isPlaying, index, room, gameMode)
};

/// A room code is good, and belongs to this game.
struct ValidateRoomData {
    EGameName gameName{};
    QString roomName;
    JSON_RECORD(gameName, roomName)
};

/// The colour chosen in a lobby.
struct ColorData {
    int index = 0;
    EPlayerColor color{};
    JSON_RECORD(index, color)
};

/// An invitation, or its refusal.
struct RoomInviteData {
    QString receiver;
    QString sender;
    QString roomName;
    QString senderName;
    EGameName gameName{};
    JSON_RECORD(receiver, sender, roomName, senderName, gameName)
};

} // namespace Networking

using Networking::ColorData;
using Networking::JoinAction;
using Networking::ReconnectInfo;
using Networking::RoomInviteData;
using Networking::RoomSettings;
using Networking::ValidateRoomData;
