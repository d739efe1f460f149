#pragma once

#include "board/pawns/IInteractionHighlighter.h"
#include "engine/scene/StateAnimator.h"

/// What the dice highlighters share: the marker animation and the hand that invites a tap.
class DiceMarker : public IInteractionHighlighter {
    Q_OBJECT
    /// With the states "DiceIdle" and "Diceinteractable".
    Q_PROPERTY(StateAnimator* anim MEMBER _anim REQUIRED)
    Q_PROPERTY(bool pointerShown MEMBER _isPointerShown NOTIFY pointerChanged)
signals:
    void pointerChanged();

protected:
    void EnableDiceInteractAnimation(bool on);

private:
    void EnableHandIndicator(bool on);

    QPointer<StateAnimator> _anim;
    bool _isPointerShown = false;
};

/// A marker that invites only a person at this device, and not while the game is paused.
class LocalDiceMarker : public DiceMarker {
    Q_OBJECT
public:
    void EnableInteractionHighLight(bool value) override;

protected:
    void OnCreate() override;
    /// Dresses the die for waiting, or for its roll.
    virtual void ShowWaitingLook(bool waiting) = 0;

private:
    void HandleOnGamePaused(bool paused);

    bool isDiceAnimationPlaying = false;
};
