#pragma once

#include "board/adventure/Turntable.h"
#include "board/pawns/APawn.h"
#include "board/pawns/APawnStateHolder.h"

/// A character on an adventure map: it walks, faces its way, and leaps onto the finish. Sits on a Turntable.
class AdventurePawn : public APawn {
    Q_OBJECT
    QML_ELEMENT
    /// The part that turns to face the way.
    Q_PROPERTY(Turntable* pawnModel MEMBER _pawnModel)
    /// A marker that is left on the cell to which a snake or a ladder will take the pawn.
    Q_PROPERTY(WorldObject* highlightObj MEMBER _highlightObj)
    Q_PROPERTY(WorldObject* object READ Object CONSTANT)
    /// The colour of its seat, as the number of an EPlayerColor.
    Q_PROPERTY(int colorIndex READ ColorIndex NOTIFY initialized)
public:
    void Init(APlayer* ownerPlayer) override;
    /// The last index counts only once the leap onto the finish has landed.
    void SetCurrentBoardIndex(int newIndex) override;
    void ResetPawn() override;

    void MovePawn(int stepsToMove, Callback<> moveCompleteAction = {}) override;
    void MovePawnInsideBoard(Callback<> moveCompleteAction = {}) override;
    void MovePawnOutsideBoard(Callback<> moveCompleteAction = {}) override;
    void DisableMovingPawn() override;

    void FaceTowardsProvidedWaypointIndex(int fromIndex, int toIndex) { Face(fromIndex, toIndex, 0.2); }
    Turntable* GetPawnModel() const { return _pawnModel; }
    int ColorIndex() const;

protected:
    /// The visual loader brings the model when it starts.
    void InitializePawnVisual() override {}

private:
    Routine WalkAlongPath(int steps, Callback<> moveCompleteAction);
    void SetState(PawnMovementState state) const;
    void LeapOntoFinish();
    void MarkMoverEnd();
    void FaceTowardsNextWaypointIndex();
    void Face(int fromIndex, int toIndex, double seconds);

    Turntable* _pawnModel = nullptr;
    QPointer<WorldObject> _highlightObj;
    int _finalDestination = 0;
};
