#pragma once

#include "engine/scene/SceneComponent.h"

enum class PawnMovementState { Idle, Move, Climb, Fall, Count };
enum class EPlatformMove { Start, End };

/// Holds what a pawn is doing, for its animation. A reconnection makes it idle.
class APawnStateHolder : public SceneComponent {
    Q_OBJECT
public:
    PawnMovementState State() const { return _state; }

    void UpdateCurrentPawnState(PawnMovementState state) {
        _state = state;
        emit OnMovementStateUpdated(state);
    }
    void Reset() { UpdateCurrentPawnState(PawnMovementState::Idle); }

    virtual void HandleSteppedOnGoodPlatform(EPlatformMove moveState) = 0;
    virtual void HandleSteppedOnBadPlatform(EPlatformMove moveState) = 0;

signals:
    void OnMovementStateUpdated(PawnMovementState state);

protected:
    void OnStart() override;

private:
    PawnMovementState _state = PawnMovementState::Idle;
};

/// The state of a flat pawn, which has no animation for snakes and ladders.
class ClassicPawnStateHolder : public APawnStateHolder {
    Q_OBJECT
    QML_ELEMENT
public:
    void HandleSteppedOnGoodPlatform(EPlatformMove moveState) override { LogStep("good", moveState); }
    void HandleSteppedOnBadPlatform(EPlatformMove moveState) override { LogStep("bad", moveState); }

private:
    static void LogStep(const QString& kind, EPlatformMove moveState) {
        Log::Info(QStringLiteral("stepped on %1 platform and finished moving : %2")
                      .arg(kind, moveState == EPlatformMove::Start ? "Start" : "End"));
    }
};
