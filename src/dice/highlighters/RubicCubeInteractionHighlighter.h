#pragma once

#include "dice/highlighters/DiceMarker.h"

/// Puts a cube that is driven by its animator into the state "Waiting", which shows no value.
class RubicCubeInteractionHighlighter : public LocalDiceMarker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StateAnimator* animator MEMBER _animator REQUIRED)
protected:
    void ShowWaitingLook(bool waiting) override {
        if (waiting)
            _animator->Play("Waiting");
    }

private:
    QPointer<StateAnimator> _animator;
};
