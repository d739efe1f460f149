#pragma once

#include "dice/animators/IDiceAnimator.h"
#include "engine/scene/StateAnimator.h"

/// Passes the end of a roll animation on to whoever started it.
class DiceAnimationEvent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetDiceToGet(int value) { _rolledDiceNo = value; }
    Q_INVOKABLE void OnAnimationComplete() { emit OnDiceRollComplete(_rolledDiceNo); }

signals:
    void OnDiceRollComplete(int rolledDiceNo);

private:
    int _rolledDiceNo = 0;
};

/// A flat die: plays the frames of a tumble, then shows a still picture of its face. A new roll replaces a running one.
class DiceSpriteSheetAnimator : public IDiceAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* finalDice MEMBER _finalDice REQUIRED)
    Q_PROPERTY(QQuickItem* animatedObj MEMBER _animatedObj REQUIRED)
    /// With the state "RollAnimation", whose end must reach `diceAnimationEvent`.
    Q_PROPERTY(StateAnimator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(DiceAnimationEvent* diceAnimationEvent MEMBER _diceAnimationEvent REQUIRED)
protected:
    void OnCreate() override;
    void StartRoll() override;
    void ShowFace() override;
    virtual void OnRollAnimationEnd(int /*rolledDiceNo*/) { CompleteRoll(); }

    StateAnimator* Animator() const { return _animator; }

private:
    QPointer<QQuickItem> _finalDice;
    QPointer<QQuickItem> _animatedObj;
    QPointer<StateAnimator> _animator;
    QPointer<DiceAnimationEvent> _diceAnimationEvent;
};

/// The same, with the state "SixAnimation" played before a six is reported.
class DiceSpriteSheetAnimatorSpecialCaseSix : public DiceSpriteSheetAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float sixWaitTime MEMBER _sixWaitTime)
protected:
    void OnRollAnimationEnd(int rolledDiceNo) override;

private:
    float _sixWaitTime = 0;
};
