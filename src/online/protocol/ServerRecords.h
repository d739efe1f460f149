#pragma once

#include "platform/json/Json.h"

namespace Networking {

/// What the server says about stakes, rerolls and time.
struct ServerConstant {
    QList<int> betArray;
    /// In gems, for the first, second ... reroll of a match.
    QList<int> RerollPrice;
    float betMultiplier = 0;
    /// In milliseconds.
    float turnTime = 0;
    JSON_RECORD(betArray, RerollPrice, betMultiplier, turnTime)
};

/// The sender's time, which the server returns unchanged.
struct PingPong {
    float time = 0;
    JSON_RECORD(time)
};

/// Who has connected.
struct LoginData {
    QString userId;
    bool isPlaying = false;
};

} // namespace Networking

using Networking::LoginData;
using Networking::PingPong;
using Networking::ServerConstant;
