#pragma once

#include "board/Pieces.h"
#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"

/// The rules of a move, from the roll to the end of the turn. A game scene has one, made by `MoveValidatorProvider`.
class IMoveValidator : public SceneComponent {
    Q_OBJECT
public:
    virtual void OnInteractedWithDice(APlayer* currentAPlayer) = 0;
    virtual void OnDiceRollComplete(int dice) = 0;
    virtual void OnPawnMoveComplete() = 0;
    virtual void OnInteractedWithPawn(APawn* aPawn) = 0;
    virtual void CheckForRewardingPlatform(APawn* pawn, Callback<> checkCompleteAction) = 0;
    virtual void CheckForUnrewardingPlatform(APawn* pawn, Callback<> checkCompleteAction) = 0;
    /// Calls back with the number of pawns captured.
    virtual void CheckForOpponentPawn(APawn* aPawn, Callback<int> pawnKilledAction) = 0;
};
