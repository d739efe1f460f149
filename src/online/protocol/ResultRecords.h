#pragma once

#include "online/protocol/RoomInfo.h"

namespace Networking {

/// A player has finished.
struct GameOverData {
    int rank = 0;
    /// The player's id.
    QString index;
    JSON_RECORD(rank, index)
};

/// One player's result.
struct GameCompleteData {
    QString userId;
    int rank = 0;
    int coin = 0;
    int xp = 0;
    int bet = 0;
    JSON_RECORD(userId, rank, coin, xp, bet)
};

/// What the match pays.
struct GameFinishReward {
    QString winnerName;
    int betAmount = 0;
    float winnerXP = 0;
    float loserXP = 0;
    float xp = 0;
    /// Shares of `totalMoney`, the winner's first.
    QList<float> coinPercentage;
    QList<float> xpPercentage;
    float totalMoney = 0;
    /// In their final order.
    QStringList players;
    JSON_RECORD(winnerName, betAmount, winnerXP, loserXP, xp, coinPercentage, xpPercentage, totalMoney, players)
};

/// The message that ends a match.
struct GameCompleteDataNew {
    RoomInfo room;
    QList<GameCompleteData> winnerData;
    GameFinishReward gameFinishReward;
    JSON_RECORD(room, winnerData, gameFinishReward)
};

/// How a match has ended. Both members are empty when it ended without a result.
struct OnlineResult {
    QString winner;
    /// Player ids, in their final order.
    QStringList players;
};

} // namespace Networking

using Networking::GameCompleteData;
using Networking::GameCompleteDataNew;
using Networking::GameFinishReward;
using Networking::GameOverData;
using Networking::OnlineResult;
