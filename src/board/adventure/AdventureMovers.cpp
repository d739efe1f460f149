/*
 * Carries a pawn across the special cells of an adventure map: a ladder, a snake, or a jump that
 * ends in a slide. Every mover starts a tween or a routine and returns at once; when the ride is
 * over, it hands its endPos to the caller's completeAction. On the way, the small helpers look up
 * the pawn's components, to turn it, set its state or spin it, and tell GameStateEvent when the
 * ride begins and ends. A helper whose component or hub is absent does nothing, so the ride itself
 * goes on.
 */
#include "board/adventure/AdventureMovers.h"

#include "board/adventure/AdventureBoard.h"
#include "board/adventure/AdventurePawn.h"
#include "foundation/hubs/GameStateEvent.h"

namespace {

void SetState(const WorldObject* object, PawnMovementState state) {
    if (auto* holder = GetComponent<APawnStateHolder>(object))
        holder->UpdateCurrentPawnState(state);
}

void FaceAlong(const WorldObject* object, const AMover& mover) {
    if (auto* pawn = GetComponent<AdventurePawn>(object))
        pawn->FaceTowardsProvidedWaypointIndex(mover.startPos, mover.endPos);
}

void Hit(const WorldObject* object, EPlatformMove phase) {
    if (auto* holder = GetComponent<APawnStateHolder>(object))
        holder->HandleSteppedOnBadPlatform(phase);
}

void AnnounceClimb(const WorldObject* object, bool started) {
    if (GameStateEvent* events = GameStateEvent::GetInstance())
        events->NotifyPawnClimbedLadder(GetComponent<APawn>(object), started);
}

void AnnounceBite(const WorldObject* object, bool started) {
    if (GameStateEvent* events = GameStateEvent::GetInstance())
        events->NotifyPawnSteppedOnSnake(GetComponent<APawn>(object), started);
}

QVector3D Cell(int index) {
    return GameBoard::Instance()->GetPosFromIndex(index);
}

} // namespace

void AdvLadder::Move(WorldObject* objectToMove, Callback<int> completeAction) {
    // The pawn is idle again and the climb is announced as over before completeAction runs, so the
    // caller can start the next action from a settled pawn.
    const auto arrive = [this, objectToMove, completeAction] {
        SetState(objectToMove, PawnMovementState::Idle);
        AnnounceClimb(objectToMove, false);
        completeAction(endPos);
    };
    FaceAlong(objectToMove, *this);
    SetState(objectToMove, PawnMovementState::Fall);
    AnnounceClimb(objectToMove, true);
    Tweens::Path(objectToMove, Waypoints(), _moveSpeed).OnComplete({this, arrive});
}

void AdvSnake::Move(WorldObject* objectToMove, Callback<int> completeAction) {
    StartRoutine(Bite(objectToMove, std::move(completeAction)));
}

// The victim is held by a QPointer because it may be destroyed while the routine is suspended; the
// checks after the waits then end the bite without calling completeAction.
Routine AdvSnake::Bite(QPointer<WorldObject> victim, Callback<int> completeAction) {
    const auto* pawn = GetComponent<AdventurePawn>(victim);
    constexpr double turnDuration = 0.3;
    // A pawn turns only its model. An object without an AdventurePawn turns as a whole, if it is a
    // Turntable.
    if (Turntable* model = pawn ? pawn->GetPawnModel() : qobject_cast<Turntable*>(victim))
        model->TurnTo(GetLookDirectionTowardsSnakeHead(*victim), turnDuration);
    co_await Seconds(turnDuration);
    if (!victim)
        co_return;

    Hit(victim, EPlatformMove::Start);
    AnnounceBite(victim, true);
    // The victim normally stands on startPos already, so this tween mostly holds it there for
    // _duration while it spins. The way down is the single SetPosition below.
    co_await Tweens::Move(victim.data(), Cell(startPos), _duration);
    if (!victim)
        co_return;

    Hit(victim, EPlatformMove::End);
    victim->SetPosition(Cell(endPos));
    completeAction(endPos);
    AnnounceBite(victim, false);
}

void AdvSnake::MovePlayerAlongSnake(WorldObject* objectToMove, Callback<int> completeAction) {
    const auto arrive = [this, objectToMove, completeAction] {
        SetState(objectToMove, PawnMovementState::Idle);
        completeAction(endPos);
    };
    Tweens::Path(objectToMove, Waypoints(), _duration).OnComplete({this, arrive});
}

double AdvSnake::GetLookDirectionTowardsSnakeHead(const WorldObject& pawn) const {
    // Only x and y count. With the head at (3, 1) and the pawn at (1, 1), the direction is (2, 0)
    // and the angle 0.
    return GetAngleFromDirection((_snakeHeadPos - pawn.Position()).toVector2D());
}

void JumpAndDash::Move(WorldObject* objectToMove, Callback<int> completeAction) {
    StartRoutine(Ride(objectToMove, std::move(completeAction)));
}

Routine JumpAndDash::Ride(QPointer<WorldObject> rider, Callback<int> completeAction) {
    FaceAlong(rider, *this);
    // The hold is a tween to the start cell, which also brings a rider that stands beside its
    // centre back onto it.
    co_await Tweens::Move(rider.data(), Cell(startPos), _playerHoldTime);
    if (!rider)
        co_return;

    AnnounceClimb(rider, true);
    // The spin isn't awaited: it gets the jump's duration, so both run together and end at the
    // landing.
    if (auto* body = qobject_cast<Turntable*>(rider))
        body->Spin(_totalJumpRotation, _jumpDuration);
    co_await Tweens::Jump(rider, _jumpReachLocation, _jumpPower, 1, _jumpDuration);
    if (!rider)
        co_return;

    co_await Tweens::Path(rider, Waypoints(), _slideDuration);
    AnnounceClimb(rider, false);
    SetState(rider, PawnMovementState::Idle);
    completeAction(endPos);
}
