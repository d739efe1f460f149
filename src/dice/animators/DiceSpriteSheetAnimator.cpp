/*
 * Plays a roll as an animation and swaps in a still picture at its end. The face goes to the event
 * object at the start, comes back with its signal, and `CompleteRoll` then shows the picture and
 * reports.
 */
#include "dice/animators/DiceSpriteSheetAnimator.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/timing/GameWait.h"

void DiceSpriteSheetAnimator::OnCreate() {
    // The slot is virtual, so this one connection also reaches the override for sixes.
    connect(_diceAnimationEvent, &DiceAnimationEvent::OnDiceRollComplete, this,
            &DiceSpriteSheetAnimator::OnRollAnimationEnd);
}

void DiceSpriteSheetAnimator::StartRoll() {
    SetActive(_finalDice, false);
    SetActive(_animatedObj, true);
    // Set before playing, because the animation's end reports this value.
    _diceAnimationEvent->SetDiceToGet(Face());
    _animator->Play("RollAnimation");
}

void DiceSpriteSheetAnimator::ShowFace() {
    _animator->Play("Idle");
    SetActive(_finalDice, true);
    SetActive(_animatedObj, false);
}

void DiceSpriteSheetAnimatorSpecialCaseSix::OnRollAnimationEnd(int rolledDiceNo) {
    if (rolledDiceNo != 6) {
        CompleteRoll();
        return;
    }
    Animator()->Play("SixAnimation");
    GameWait::SimpleWait(
        this, [this] { CompleteRoll(); }, _sixWaitTime);
}
