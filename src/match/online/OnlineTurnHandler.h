#pragma once

#include "board/turns/ITurnHandler.h"
#include "online/socket/SocketHandler.h"

/// The turn cycle of an online snakes-and-ladders match. The server owns the order, the dice and the time; this plays
/// its turn messages on the board and resumes a turn from its snapshot.
class OnlineTurnHandler : public IOnlineTurnHandler {
    Q_OBJECT
public:
    /// The countdown ends this long before the server's, so that a last-moment tap still gets there in time.
    static constexpr float timeReserve = 3;

    /// The scene's handler; null outside an online match.
    static OnlineTurnHandler* Current();

    void PopulatePlayersData(const PlayerList& players) override;
    void StartGame() override { NotifyGameStart(); }
    void StartTurn(std::shared_ptr<TurnData> turnData) override;
    void FinishTurn(std::shared_ptr<TurnData> turnData) override;
    std::shared_ptr<TurnData> GetTurnData() override { return _turnData; }
    APlayer* GetCurrentTurnPlayer() const override;
    bool IsInteractionAvailable() const override { return _turnData->time > 0; }
    void ResetTimer() override;
    int GetModifiedTurnIndex(int serverIndex) const override;

    bool IsThisMyTurn() const;
    int GetCurrentServerIndex() const { return _currentServerIndex; }
    /// Whether the board shows the turn with this action counter; the server may be further on.
    bool IsPlaying(int actionIndex) const { return _playedActionIndex == actionIndex; }
    /// The action counter of the turn that the board shows, which the player's own reports carry.
    int GetPlayedActionIndex() const { return _playedActionIndex.value_or(MultiplayerStatus::ActionIndex); }
    /// Throws when the server names a seat that the match does not have.
    APlayer& SeatOf(int serverIndex) const;
    void NotifyTurnStart() { emit TurnStartEvent(); }
    void TryStartingFrozenGame();

signals:
    /// The turn has ended or a snapshot replaces it: whatever was under way in it is void.
    void turnAbandoned();

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual void OnNetworkTurnStart(const TurnStartData& turn);
    virtual void OnNetworkTurnFinish(const TurnFinishData& turn);
    virtual void ReportGameStart() const;

    PlayerList AllPlayers;

private:
    void HandleOnPlayerReconnected(const GameData& snapshot);
    void Resume(const GameData& snapshot);
    /// Takes over what a turn start and a snapshot both say.
    void AdoptTurn(const auto& turn);

    const std::shared_ptr<TurnData> _turnData = std::make_shared<TurnData>();
    QPointer<SocketHandler> _socketHandler;
    QPointer<APlayer> CurrentTurnPlayer;
    int _currentServerIndex = -1;
    std::optional<int> _playedActionIndex;
    bool FirstTimeStart = true;
    /// A snapshot has shown a turn under way: the match is not frozen, though its start is still to be announced.
    bool _hasResumedTurn = false;
    bool _isReconnecting = false;
};

/// The same cycle at the Ludo board, where seats are ordered by colour and empty ones may stand between them.
class OnlineLudoTurnHandler : public OnlineTurnHandler {
    Q_OBJECT
public:
    static APlayer* GetPlayerFromPlayableIndex(int playableIndex, const PlayerList& players);

    void PopulatePlayersData(const PlayerList& players) override;
    int GetModifiedTurnIndex(int serverIndex) const override;

protected:
    void ReportGameStart() const override {}

private:
    QStringList _roomPlayers; ///< By server seat. Kept, since the room is forgotten before the last turn is shown.
};
