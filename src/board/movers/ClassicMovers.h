#pragma once

#include "board/movers/AMover.h"
#include "foundation/hubs/GameStateEvent.h"

/// Slides a pawn along its path at a constant speed, announcing the start and the end of the ride.
class SlidingMover : public AMover {
    Q_OBJECT
    /// The length of the ride, in seconds.
    Q_PROPERTY(double moveSpeed MEMBER _moveSpeed)
protected:
    using Announcement = void (GameStateEvent::*)(SceneComponent*, bool);

    void Slide(WorldObject* objectToMove, Announcement announcement, Callback<int> completeAction);

private:
    double _moveSpeed = 2;
};

/// A snake of the classic board.
class Snake : public SlidingMover {
    Q_OBJECT
    QML_ELEMENT
public:
    void Move(WorldObject* objectToMove, Callback<int> completeAction) override;
};

/// A ladder of the classic board. It is highlighted while the current seat has a pawn within one roll of its foot.
class Ladder : public SlidingMover {
    Q_OBJECT
    QML_ELEMENT
public:
    void Move(WorldObject* objectToMove, Callback<int> completeAction) override;
    void HandleTurnStart();
    void HandleTurnFinish() { Highlight(false); }

protected:
    void OnStart() override;

private:
    void Highlight(bool value);
};
