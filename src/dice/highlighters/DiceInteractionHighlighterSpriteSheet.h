#pragma once

#include "dice/highlighters/DiceMarker.h"
#include "engine/scene/SceneObjects.h"

/// Shows a flat die's waiting picture and the hand, whoever's turn it is.
class DiceInteractionHighlighterSpriteSheet : public DiceMarker {
    Q_OBJECT
    QML_ELEMENT
    /// The die's roll animator, with the state "Idle".
    Q_PROPERTY(StateAnimator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(QQuickItem* finalDice MEMBER _finalDice REQUIRED)
    Q_PROPERTY(QQuickItem* animatedObj MEMBER _animatedObj REQUIRED)
public:
    void EnableInteractionHighLight(bool value) override {
        if (value) {
            SetActive(_finalDice, false);
            SetActive(_animatedObj, true);
            _animator->Play("Idle");
        }
        EnableDiceInteractAnimation(value);
    }

private:
    QPointer<StateAnimator> _animator;
    QPointer<QQuickItem> _finalDice;
    QPointer<QQuickItem> _animatedObj;
};
