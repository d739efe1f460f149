#pragma once

#include "board/seats/APlayer.h"
#include "online/protocol/RoomInfo.h"

/// What is known of the final order of an online match.
struct OnlineRankData {
    std::vector<float> progress; ///< In the order of the room's players.
    PlayerList sortedPlayer;     ///< The server's order, if it sent one.
};

/// Puts the seats in their final order, winner first.
class PlayerRankSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    PlayerList GetAllPlayers() const;

    /// By finishing rank, seat order among equals. Seats that have not finished are marked `unranked`.
    PlayerList GetSortedRank() const;
    /// The server's order, else the room's players by progress; seats that neither names come last.
    PlayerList GetOnlineWinnerRank(const OnlineRankData& onlineRankData, const RoomInfo& roomInfo) const;
};
