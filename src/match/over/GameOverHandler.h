#pragma once

#include "board/setup/PlayerRankSystem.h"
#include "online/protocol/ResultRecords.h"

/// Who ended each match of one game mode on this device.
struct GameCompletePlayers {
    std::vector<QString> completedPlayers;
    std::vector<int> completedPlayerIndex;
    JSON_RECORD(completedPlayers, completedPlayerIndex)
};

/// Ranks the seats as they finish, decides when the match is over and announces the final order.
class GameOverHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Time for the board to leave before the result comes.
    static constexpr double announcementDelay = 1;

    /// Every human has finished, or only one seat is still playing.
    static bool IsMatchOver(const PlayerList& players);

signals:
    /// All four seats, winner first.
    void OnGameOverEvent(const PlayerList& players);

protected:
    void OnStart() override;

private:
    void CheckForPlayersGameOver();
    void EndOfflineMatch(const APlayer& lastFinisher);
    void RecordEnd(const APlayer& lastFinisher) const;
    void OnOnlineGameComplete(const RoomInfo& roomInfo, const Networking::OnlineResult& result);
};
