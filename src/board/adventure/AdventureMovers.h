#pragma once

#include "board/movers/AMover.h"

/// A ladder of an adventure map: the character faces its top and climbs.
class AdvLadder : public AMover {
    Q_OBJECT
    QML_ELEMENT
    /// The climb's duration, in seconds.
    Q_PROPERTY(double moveSpeed MEMBER _moveSpeed)
public:
    void Move(WorldObject* objectToMove, Callback<int> completeAction) override;

private:
    double _moveSpeed = 2;
};

/// A snake of an adventure map: the character faces its head, spins, and is suddenly at its tail.
class AdvSnake : public AMover {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double duration MEMBER _duration)
    /// In world units.
    Q_PROPERTY(QVector3D snakeHeadPos MEMBER _snakeHeadPos)
public:
    void Move(WorldObject* objectToMove, Callback<int> completeAction) override;
    /// The other way down: a slide along the snake's body.
    void MovePlayerAlongSnake(WorldObject* objectToMove, Callback<int> completeAction);
    double GetLookDirectionTowardsSnakeHead(const WorldObject& pawn) const;

private:
    Routine Bite(QPointer<WorldObject> victim, Callback<int> completeAction);

    double _duration = 2;
    QVector3D _snakeHeadPos;
};

/// Holds the character for a moment, throws it spinning to a landing spot, and slides it on from there.
class JumpAndDash : public AMover {
    Q_OBJECT
    QML_ELEMENT
    /// In world units.
    Q_PROPERTY(QVector3D jumpReachLocation MEMBER _jumpReachLocation)
    Q_PROPERTY(double playerHoldTime MEMBER _playerHoldTime)
    Q_PROPERTY(float jumpPower MEMBER _jumpPower)
    Q_PROPERTY(double jumpDuration MEMBER _jumpDuration)
    Q_PROPERTY(int totalJumpRotation MEMBER _totalJumpRotation)
    Q_PROPERTY(double slideDuration MEMBER _slideDuration)
public:
    void Move(WorldObject* objectToMove, Callback<int> completeAction) override;

private:
    Routine Ride(QPointer<WorldObject> rider, Callback<int> completeAction);

    QVector3D _jumpReachLocation;
    double _playerHoldTime = 0.5;
    float _jumpPower = 3;
    double _jumpDuration = 0.3;
    int _totalJumpRotation = 1;
    double _slideDuration = 0.5;
};
