#pragma once

#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>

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

    /// Whether every value could be so: prices and stakes of one or more, a share and a turn that are not negative. A
    /// turn time of 0 says nothing.
    bool IsPlausible() const {
        const auto atLeastOne = [](const QList<int>& amounts) {
            return std::ranges::all_of(amounts, [](int amount) { return amount >= 1; });
        };
        return atLeastOne(betArray) && atLeastOne(RerollPrice) && std::isfinite(betMultiplier) &&
               betMultiplier >= 0 && std::isfinite(turnTime) && turnTime >= 0;
    }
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
