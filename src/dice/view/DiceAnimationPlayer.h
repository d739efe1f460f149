#pragma once

#include "engine/scene/StateAnimator.h"

/// Replays the state "Play" of a die that is on display, in the frame after a tap.
class DiceAnimationPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StateAnimator* animator MEMBER _animator REQUIRED)
public:
    Q_INVOKABLE void PlayAnimation() {
        if (!IsInvoking("Play"))
            Invoke(
                "Play", [this] { _animator->Play("Play"); }, 0);
    }

private:
    QPointer<StateAnimator> _animator;
};
