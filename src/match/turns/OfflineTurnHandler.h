#pragma once

#include "board/turns/ITurnHandler.h"

/// The turn cycle of a snakes-and-ladders match on this device: who plays next, and what that seat will roll.
class OfflineTurnHandler : public ITurnHandler {
    Q_OBJECT
public:
    static constexpr double gameStartDelay = 0.5;
    static constexpr double turnSwitchDelay = 0.2;

    void PopulatePlayersData(const PlayerList& players) override;
    void StartGame() override;
    void StartTurn(std::shared_ptr<TurnData> turnData) override;
    void FinishTurn(std::shared_ptr<TurnData> turnData) override;
    std::shared_ptr<TurnData> GetTurnData() override { return _turnData; }
    APlayer* GetCurrentTurnPlayer() const override;
    bool IsInteractionAvailable() const override { return true; }

protected:
    void OnCreate() override;

    virtual int SeatAfter(int index) const { return (index + 1) % seatCount; }
    virtual void ReportGameStart() const;

private:
    const PlayerList& AllPlayers();
    /// Moves the turn on to the next seat that can play; false when there is none.
    bool AdvanceSeat(TurnData& turn);
    void OnGameComplete();

    const std::shared_ptr<TurnData> _turnData = std::make_shared<TurnData>();
    PlayerList _allPlayers;
    QPointer<APlayer> _currentTurnPlayer;
    bool _firstTurn = true;
    bool _gameComplete = false;
};

/// The same cycle at the Ludo board, whose seats are numbered against the direction of play.
class OfflineLudoTurnHandler : public OfflineTurnHandler {
    Q_OBJECT
protected:
    int SeatAfter(int index) const override { return (index + seatCount - 1) % seatCount; }
    void ReportGameStart() const override {}
};
