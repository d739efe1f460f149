#pragma once

#include "dice/animators/IDiceAnimator.h"
#include "dice/view/DieCube.h"
#include "engine/world/WorldObject.h"

/// A cube that hops, spins about a random axis and settles on its face.
class DiceAnimator : public IDiceAnimator {
    Q_OBJECT
    QML_ELEMENT
    /// The object that hops and swells, and the cube in it.
    Q_PROPERTY(WorldObject* diceModel MEMBER _diceModel REQUIRED)
    Q_PROPERTY(DieCube* cube MEMBER _cube REQUIRED)
    Q_PROPERTY(float diceRollDuration MEMBER _diceRollDuration)
    /// Degrees a second.
    Q_PROPERTY(int diceRollSpeed MEMBER _diceRollSpeed)
    Q_PROPERTY(float easeOutDuration MEMBER _easeOutDuration)
    Q_PROPERTY(float diceScaleMultiplier MEMBER _diceScaleMultiplier)
public:
    /// Dropped while a roll is running.
    void AnimateDice(int diceToGet, Callback<int> rollCompleteAction) override;

protected:
    void StartRoll() override;
    void ShowFace() override;
    /// The cube has come to rest on its face.
    virtual void OnSettled() { CompleteRoll(); }

    DieCube* Cube() const { return _cube; }

private:
    Routine Roll();
    void RestModel();

    QPointer<WorldObject> _diceModel;
    QPointer<DieCube> _cube;
    float _diceRollDuration = 0.5f;
    int _diceRollSpeed = 1;
    float _easeOutDuration = 0.3f;
    float _diceScaleMultiplier = 0.9f;
};

/// The same cube, which keeps its numbers to itself until it is at rest and celebrates a six.
class DiceAnimator_Particle : public DiceAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* effectParticle MEMBER _effectParticle REQUIRED)
protected:
    void StartRoll() override;
    void ShowFace() override;
    void OnSettled() override;

private:
    QPointer<QQuickItem> _effectParticle;
};
