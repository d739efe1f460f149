#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"

/// Flies its item along a bent path and makes it vanish at the end. Points are positions in the item's parent.
class CollectableItem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// How far the path is bent at each share of the flight; 0 at both ends.
    using Curve = double (*)(double);

    CollectableItem() { SetFrameUpdates(false); }

    void MoveAsParabolic(Callback<> callback, int animationNumber, QPointF startPos, QPointF destinationPos,
                         QPointF offset, double duration);
    /// The same for a scene, which hears the end as `animationCompleted`.
    Q_INVOKABLE void MoveAsParabolic(int animationNumber, QPointF startPos, QPointF destinationPos, QPointF offset,
                                     double duration) {
        MoveAsParabolic({this, [this] { emit animationCompleted(); }}, animationNumber, startPos, destinationPos,
                        offset, duration);
    }
    Q_INVOKABLE void MoveAsParabolicAndDestroy(int animationNumber, QPointF startPos, QPointF destinationPos,
                                               QPointF offset, double duration);
    /// 2 bends early, 3 weaves, any other number is an even arc.
    static Curve GetAnimationCurveOfNumber(int number);

    Q_INVOKABLE void SetItemVisibility(double value);
    /// The fade is completed at once.
    Q_INVOKABLE void FadeWithTween(double visibility, double time);

signals:
    void animationCompleted();

protected:
    void OnFrame() override;
    void OnDisable() override { EndFlight(); }

private:
    void EndFlight();

    Curve _animationCurve = nullptr;
    double _totalTime = 0;
    double _timer = 0;
    QPointF _offSet;
    QPointF _startingPoint;
    QPointF _destinationPoint;
    bool _canMove = false;
    bool _destroyAtTheEnd = false;
    Callback<> OnAnimationCompleted;
};
