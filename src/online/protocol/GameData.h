#pragma once

#include "online/protocol/RoomInfo.h"

namespace Networking {

/// What the current player of an online match must do.
enum class EOnlineInteractionState { DiceRoll = 1, PawnInteract = 2, NoInteraction = 3 };

/// Where the pawns of one seat stand.
struct PawnPosData {
    PawnPosData() = default;
    explicit PawnPosData(int noOfPawn) : color(1), pawnPos(4, -1), totalPawn(noOfPawn) {}

    int color = 0;
    QList<int> pawnPos;
    int totalPawn = 0;
    /// Online, in the first seat's entry: the ids of those who have finished, in order.
    QStringList gameOverPlayers;
    JSON_RECORD(color, pawnPos, totalPawn, gameOverPlayers)
};

/// The position of a match: the server's snapshot, and also the saved game.
struct GameData {
    GameData() = default;
    explicit GameData(int totalPawns) : playerData(4, PawnPosData(totalPawns)) {}

    QList<PawnPosData> playerData;
    /// The seat whose turn it is.
    int index = 0;
    int dice = 0;
    std::shared_ptr<RoomInfo> room;
    float time = 0;
    float maxTime = 0;
    /// The seats that have finished, in order.
    QList<int> gameCompletePlayers;
    EGameMode gameMode{};
    EGameName gameName{};
    EOnlineInteractionState interactionState{};
    int actionIndex = 0;
    JSON_RECORD(playerData, index, dice, room, time, maxTime, gameCompletePlayers, gameMode, gameName, interactionState,
                actionIndex)
};

} // namespace Networking

using Networking::EOnlineInteractionState;
using Networking::GameData;
using Networking::PawnPosData;
