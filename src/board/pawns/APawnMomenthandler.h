#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"

/// The moves of a mover that a pawn could carry: home, along the board, and onto the start. No pawn carries one; the
/// pawns walk by themselves.
class APawnMomenthandler : public SceneComponent {
    Q_OBJECT
public:
    virtual void MovePawnToStart(Callback<> onMoveComplete) = 0;
    virtual void MovePawnFrom(int startIndex, int endIndex, Callback<> onMoveComplete) = 0;
    virtual void MovePawnToGameStartPos() = 0;

protected:
    using SceneComponent::SceneComponent;
};
