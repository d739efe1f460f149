#pragma once

#include "dice/animators/IDiceAnimator.h"
#include "engine/scene/StateAnimator.h"

/// A cube whose whole motion is its template's animation, in the states "Roll" and "Rest". A new roll replaces a
/// running one.
class RubicCubeDiceAnimator : public IDiceAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StateAnimator* animator MEMBER _animator REQUIRED)
public:
    /// For the template to call when "Roll" ends.
    Q_INVOKABLE void OnAnimationComplete() { CompleteRoll(); }

protected:
    void StartRoll() override { _animator->Play("Roll"); }
    void ShowFace() override { _animator->Play("Rest"); }

private:
    QPointer<StateAnimator> _animator;
};
