#pragma once

#include "foundation/match/MatchEnums.h"
#include "platform/json/Json.h"

#include <functional>
#include <vector>

/// The cosmetic items of a seat.
struct InventoryID {
    QString pawnId;
    QString diceId;
    QString frameId;
    JSON_RECORD(pawnId, diceId, frameId)

    bool operator==(const InventoryID&) const = default;
};

/// Where a new match configuration learns what is equipped. The item resolvers above are plugged in at start-up.
struct EquippedIds {
    static inline std::function<QString()> pawnId;
    static inline std::function<QString()> diceId;
    static inline std::function<QString()> frameId;

    static InventoryID Current();
};

/// One seat of a match.
struct PlayerInfo {
    PlayerInfo() = default;
    PlayerInfo(QString name, EPlayerType type, EPlayerColor color, ::InventoryID items = {});

    bool gameFinished = false;
    QString playerName;
    /// The server's id in an online match.
    QString playerId;
    EPlayerType playerType = EPlayerType::Human;
    EPlayerColor playerColor = EPlayerColor::Red;
    ::InventoryID InventoryID;
    JSON_RECORD(gameFinished, playerName, playerId, playerType, playerColor, InventoryID)

    /// Humans, then computer players, then empty seats.
    int CompareTo(const PlayerInfo& other) const;
    bool operator<(const PlayerInfo& other) const { return CompareTo(other) < 0; }
};

/// The match to be played.
struct PlayerData {
    static constexpr int seatCount = 4;

    PlayerData() = default;
    /// Seats `players` humans and leaves the other seats empty.
    PlayerData(int pawns, int players, EGameMode mode, EGameName game);

    int noOfPawns = 0;
    int totalPlayer = 0;
    EGameMode gameMode{};
    EGameName gameName{};
    std::vector<PlayerInfo> playerInfos;
    QString boardId;
    JSON_RECORD(noOfPawns, totalPlayer, gameMode, gameName, playerInfos, boardId)

    /// The first of `seats` with that colour, or null.
    static PlayerInfo* GetPlayerInfoUsingColor(EPlayerColor color, std::vector<PlayerInfo>& seats);

    /// Whether a record from the disk can be used: four seats, and every number in its range.
    bool IsWellFormed() const;
};
