/*
 * Stands in for the board, pawns, seats, turns and move rules of a match, so that a die can be
 * tried alone. HandedTurns::Give draws a value from the current die, stores it in the turn and
 * announces the turn. When the seat then uses its die, RollsOnly has the die roll that stored
 * value and records what it reports. Both ends meet in the turn data of
 * TurnHandlerProvider::Current(), which has to be the handler that gave the turn.
 */
#pragma once

// The least that a match needs around its dice: turns that a test hands out, and pawns that it puts down.

#include "board/boards/GameBoard.h"
#include "board/seats/APlayer.h"
#include "board/turns/IMoveValidator.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/die/DiceProvider.h"

class BareBoard : public GameBoard {
    Q_OBJECT
public:
    int GetLocalToWorldIndex(int localIndex, const APlayer*) const override { return localIndex; }
    int GetLastIndex() const override { return 100; }
    QVector3D GetPlayerSpawnPos(int index, const PlayerData&) const override { return {index ? 3.f : -3.f, -5, 0}; }
    float GetPlayerSpawnRot(int index, int, const PlayerData&) const override { return index ? 180 : 0; }

protected:
    // The two lists pair up by position, giving one ladder from 17 to 38.
    void GenerateWaypoints() override {
        rewardingPlatforms.startIndex = {17};
        rewardingPlatforms.endIndex = {38};
    }
};

class BarePawn : public APawn {
    Q_OBJECT
public:
    void SetCurrentBoardIndex(int newIndex) override { CurrentBoardIndex = newIndex; }
    void ResetPawn() override {}

protected:
    void InitializePawnVisual() override {}
};

class BareSeat : public APlayer {
    Q_OBJECT
public:
    void InitializePawns(int, int) override {
        // One pawn is made, whatever numbers are asked for.
        allPawns = {AddComponent<BarePawn>(NewSceneObject("pawn"))};
        allPawns[0]->Init(this);
    }
};

class HandedTurns : public ITurnHandler {
    Q_OBJECT
public:
    // Needs a current die in DiceProvider. The seat index and value are stored before the event
    // goes out, so its receivers find the new turn complete.
    void Give(APlayer* seat) {
        _seat = seat;
        _turn->index = seat->turnIndex;
        _turn->SetDice(DiceProvider::Instance()->GetCurrentDice()->GetRandomDice(seat->turnIndex));
        seat->InitializePlayerForDiceRoll(false);
        emit TurnStartEvent();
    }

    void StartGame() override {}
    void StartTurn(std::shared_ptr<TurnData>) override {}
    void FinishTurn(std::shared_ptr<TurnData>) override {}
    void PopulatePlayersData(const PlayerList&) override {}
    std::shared_ptr<TurnData> GetTurnData() override { return _turn; }
    APlayer* GetCurrentTurnPlayer() const override { return _seat; }
    bool IsInteractionAvailable() const override { return true; }

private:
    // One object serves every turn: whoever keeps the pointer sees the values change with the next
    // Give.
    const std::shared_ptr<TurnData> _turn = std::make_shared<TurnData>();
    // Becomes null by itself when the seat is destroyed.
    QPointer<APlayer> _seat;
};

/// Rolls the turn's value and notes what the die reports.
class RollsOnly : public IMoveValidator {
    Q_OBJECT
public:
    void OnInteractedWithDice(APlayer*) override {
        // The value was settled when the turn was given; the die is told to show it and reports
        // back to OnDiceRollComplete.
        DiceProvider::Instance()->GetCurrentDice()->RollRequiredDice(
            TurnHandlerProvider::Current()->GetTurnData()->Dice(), {this, &RollsOnly::OnDiceRollComplete});
    }
    void OnDiceRollComplete(int dice) override { rolled.append(dice); }
    void OnPawnMoveComplete() override {}
    void OnInteractedWithPawn(APawn*) override {}
    void CheckForRewardingPlatform(APawn*, Callback<>) override {}
    void CheckForUnrewardingPlatform(APawn*, Callback<>) override {}
    void CheckForOpponentPawn(APawn*, Callback<int>) override {}

    QList<int> rolled;
};
