#pragma once

#include "engine/scene/StateAnimator.h"

/// Plays a button's own animation when the menu changes its game.
class GameButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString animName MEMBER animName)
    Q_PROPERTY(StateAnimator* animator MEMBER Animator)
public:
    Q_INVOKABLE void SetButtons() {
        if (Animator)
            Animator->Play(animName);
    }

private:
    QString animName;
    QPointer<StateAnimator> Animator;
};
