#pragma once

#include "board/seats/APlayer.h"

/// Builds the match of a game scene from the match configuration and announces its seats. Declare it last, so that
/// everything else has started when it announces them.
class GameMaster : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null outside a game scene.
    static GameMaster* GetInstance();

    /// The four seats by turn index, empty ones included; nothing before they are announced.
    const PlayerList& GetAllInitializePlayers() const { return _allPlayers; }
    /// The seats that are not empty.
    int GetTotalPlayers() const { return _totalPlayer; }
    /// The pawns that each of them has.
    int GetTotalPawns() const;

    QList<int> gameCompletedPlayers; ///< Turn indices, in finishing order.

signals:
    void PlayerInitializationCompleteEvent(const PlayerList& players);
    /// Online, just before the announcement: the running room can be stored.
    void onlineSeatsReady();
    /// Online, just after it: an interrupted game can be rejoined.
    void onlineSeatsAnnounced();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadOfflineMatch();
    void ArrangeSeats();
    void SpawnAllPlayers();
    APlayer* SpawnPlayer(int turnIndex, int playableIndex);
    void AnnouncePlayers();
    void SetTelemetryEvents() const;

    static void QuitAfter(const std::exception& failure);

    std::shared_ptr<PlayerData> _playerData;
    PlayerList _allPlayers;
    int _totalPlayer = 0;
    bool _isOnboardingGame = false;
};
