/*
 * Runs the course of a roll for every kind of die. `AnimateDice` stores the face and the callback
 * and starts the motion; the kind calls `CompleteRoll` at its end, which shows the face and
 * reports it.
 */
#include "dice/animators/IDiceAnimator.h"

#include "foundation/hubs/GameStateEvent.h"
#include "foundation/timing/GameWait.h"

namespace {

constexpr double soundDelay = 0.1;

void NotifyDiceRoll() {
    if (auto* hub = GameStateEvent::GetInstance())
        hub->NotifyDiceRoll();
}

} // namespace

void IDiceAnimator::AnimateDice(int diceToGet, Callback<int> rollCompleteAction) {
    if (!IsActive())
        return;
    // Ends the routines of a roll that this one replaces, so they cannot complete the new one
    // early.
    StopAllRoutines();
    SetRoll(true, diceToGet, std::move(rollCompleteAction));
    StartRoll();
    GameWait::Wait(this, "NotifyDiceRoll", NotifyDiceRoll, soundDelay);
}

void IDiceAnimator::RollDiceImmediately(int expectedNo) {
    StopAllRoutines();
    SetRoll(false, expectedNo, nullptr);
    ShowFace();
    Log::Info(QString("rolled dice immediately : %1").arg(expectedNo));
}

void IDiceAnimator::CompleteRoll() {
    // An animation may still signal its end after its roll was cancelled.
    if (!_isRolling)
        return;
    // Copied and cleared before the call, because the callback may start the next roll, whose own
    // callback must survive.
    const Callback<int> rollCompleteAction = _rollCompleteAction;
    SetRoll(false, _face, nullptr);
    ShowFace();
    rollCompleteAction(_face);
}

void IDiceAnimator::OnDisable() {
    if (_isRolling)
        RollDiceImmediately(_face);
}

void IDiceAnimator::SetRoll(bool isRolling, int value, Callback<int> rollCompleteAction) {
    _isRolling = isRolling;
    _face = std::clamp(value, 1, 6);
    _rollCompleteAction = std::move(rollCompleteAction);
    emit rollChanged();
}
