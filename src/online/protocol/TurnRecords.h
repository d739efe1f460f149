#pragma once

#include "online/protocol/GameData.h"

namespace Networking {

// Every `index` here is a seat in the server's numbering.

/// A turn as the server starts it.
struct TurnStartData {
    int index = 0;
    int dice = 0;
    int actionIndex = 0;
    float time = 0;
    float maxTime = 0;
    /// The turn's value, then the value of each paid reroll.
    QList<int> reRollDice;
    JSON_RECORD(index, dice, actionIndex, time, maxTime, reRollDice)

    /// A turn whose die could not show its value cannot be played.
    bool IsReadable() const { return dice >= 1 && dice <= 6; }
};

/// The message that starts a turn.
struct NewTurnStartData {
    TurnStartData turnData;
    int currentActionIndex = 0;
    JSON_RECORD(turnData, currentActionIndex)
};

/// The seat whose turn has ended.
struct TurnFinishData {
    int index = 0;
    JSON_RECORD(index)
};

/// The message that ends a turn, with the positions after it.
struct NewTurnFinishData {
    TurnFinishData turnData;
    GameData reconnectData;
    JSON_RECORD(turnData, reconnectData)
};

/// A roll, reported in either direction.
struct DiceRollData {
    int index = 0;
    int dice = 0;
    int actionIndex = 0;
    JSON_RECORD(index, dice, actionIndex)
};

/// A move, reported in either direction.
struct PawnMovedData {
    int pawnIndex = 0;
    int dice = 0;
    /// Before the move.
    int pawnBoardIndex = 0;
    int index = 0;
    int actionIndex = 0;
    JSON_RECORD(pawnIndex, dice, pawnBoardIndex, index, actionIndex)
};

/// The server's request to choose a pawn for a computer seat.
struct BotPawnMoveData {
    int actionIndex = 0;
    int dice = 0;
    JSON_RECORD(actionIndex, dice)
};

} // namespace Networking

using Networking::BotPawnMoveData;
using Networking::DiceRollData;
using Networking::NewTurnFinishData;
using Networking::NewTurnStartData;
using Networking::PawnMovedData;
using Networking::TurnFinishData;
using Networking::TurnStartData;
