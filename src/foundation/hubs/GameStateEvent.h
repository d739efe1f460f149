#pragma once

#include "engine/scene/SceneObjects.h"

/// Publishes what happens on the board; each game scene has one. A listener that needs more of a pawn than its
/// identity casts it to the board's pawn type.
class GameStateEvent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null outside a game scene.
    static GameStateEvent* GetInstance() { return FindInstance<GameStateEvent>(); }

    void NotifyGameOver() { emit onGameOver(); }
    void NotifyPawnKill(SceneComponent* killerPawn) { emit onPawnKilled(killerPawn); }
    void NotifyPawnKillComplete(SceneComponent* killedPawn) { emit onPawnKilledComplete(killedPawn); }
    void NotifyPawnMovedToStart() { emit onPawnMovedToStart(); }
    void NotifyPawnReachedHome(SceneComponent* pawn) { emit onPawnReachedHome(pawn); }
    void NotifyPawnSteppedOnSnake(SceneComponent* pawn, bool started) { emit onSteppedOnSnakeStart(pawn, started); }
    void NotifyPawnClimbedLadder(SceneComponent* pawn, bool started) { emit onClimbedLadderStart(pawn, started); }
    void NotifyDiceRoll() { emit onDiceRolled(); }
    void OnTurnStart(bool gameJustStarted) { emit onTurnStart(gameJustStarted); }

    void NotifyPawnMoved() {
        Log::Info("pawn move");
        emit onPawnMoved();
    }

    void NotifyPawnReachedSafePoint(SceneComponent* pawn) {
        Log::Info("pawn safe");
        emit onSteppedOnStar(pawn);
    }

signals:
    void onGameOver();
    void onPawnKilled(SceneComponent* killerPawn);
    /// The captured pawn is back at its start.
    void onPawnKilledComplete(SceneComponent* killedPawn);
    void onPawnMovedToStart();
    void onPawnReachedHome(SceneComponent* pawn);
    /// Twice for each slide or climb: as it starts and as it ends.
    void onSteppedOnSnakeStart(SceneComponent* pawn, bool started);
    void onClimbedLadderStart(SceneComponent* pawn, bool started);
    void onSteppedOnStar(SceneComponent* pawn);
    void onDiceRolled();
    void onPawnMoved();
    void onTurnStart(bool gameJustStarted);
};
