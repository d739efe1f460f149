#pragma once

#include "board/turns/IMoveValidator.h"
#include "board/turns/TurnData.h"

/// What follows a walk on every board, on this device and online: the ladder, then the snake, then the capture, and
/// last whether the seat has earned another turn.
class AMoveValidator : public IMoveValidator {
    Q_OBJECT
public:
    static constexpr double autoMoveStopTime = 0.75;

    void OnPawnMoveComplete() override { CheckForExtraMove(); }
    void CheckForRewardingPlatform(APawn* pawn, Callback<> checkCompleteAction) override;
    void CheckForUnrewardingPlatform(APawn* pawn, Callback<> checkCompleteAction) override;
    /// Safety goes by the pawn's own count and the captured by the shared cell, so it serves Ludo too.
    void CheckForOpponentPawn(APawn* aPawn, Callback<int> pawnKilledAction) override;

protected:
    /// There is nothing to choose when all the movable pawns share a cell.
    static bool IsAutoMoveAvailable(const PawnList& moveablePawns);
    static std::shared_ptr<TurnData> Turn();
    /// Sends home whom `aPawn` captures where it stands, and returns their number. `arrived` is called for each.
    static int SendOpponentsHome(APawn* aPawn, Callback<APawn*> arrived);

    virtual void CheckForExtraMove();
    /// Everything has come to rest. `getNextTurn` is set by a capture and by reaching the finish.
    virtual void OnAllMoveComplete(bool getNextTurn) = 0;

    QPointer<APawn> _currentPawn;
    QPointer<APlayer> _currentPlayer;

private:
    void FinalizeNextTurn(int killedCount);
    void OnKilledPawnMoveComplete(APawn* pawn);

    int _totalPawnsKilled = 0; ///< Captured pawns that are still on their way home.
};
