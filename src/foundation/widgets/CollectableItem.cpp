/*
 * Moves an item each frame along a straight line plus an offset scaled by a curve. Starting a
 * flight stores its data and turns frame updates on; arrival or disabling ends it through one
 * shared exit, which turns them off and then destroys the item or runs the callback.
 */
#include "foundation/widgets/CollectableItem.h"

#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

// Each curve peaks at 1, so the offset is the largest bend: at a third of the flight for 2, at a
// quarter for 3 (and -1 at three quarters), otherwise halfway.
CollectableItem::Curve CollectableItem::GetAnimationCurveOfNumber(int number) {
    if (number == 2)
        return [](double t) { return 6.75 * t * (1 - t) * (1 - t); };
    if (number == 3)
        return [](double t) { return std::sin(2 * std::numbers::pi * t); };
    return [](double t) { return 4 * t * (1 - t); };
}

void CollectableItem::MoveAsParabolic(Callback<> callback, int animationNumber, QPointF startPos,
                                      QPointF destinationPos, QPointF offset, double duration) {
    _animationCurve = GetAnimationCurveOfNumber(animationNumber);
    // A flight still under way is replaced, and its callback is not run.
    OnAnimationCompleted = std::move(callback);
    _startingPoint = startPos;
    _destinationPoint = destinationPos;
    // A zero x offset becomes 1, so (0, -50) bends by (1, -50).
    _offSet = {offset.x() == 0 ? 1 : offset.x(), offset.y()};
    _totalTime = duration;
    _timer = 0;
    _destroyAtTheEnd = false;
    SetItemVisibility(1);
    SetFrameUpdates(_canMove = true);
}

void CollectableItem::MoveAsParabolicAndDestroy(int animationNumber, QPointF startPos, QPointF destinationPos,
                                                QPointF offset, double duration) {
    MoveAsParabolic({}, animationNumber, startPos, destinationPos, offset, duration);
    // Set after the call above, which clears it.
    _destroyAtTheEnd = true;
}

void CollectableItem::OnFrame() {
    _timer += Clock::DeltaTime();
    // A duration of 0 gives 1 on the first frame without dividing by it.
    const double t = _timer < _totalTime ? _timer / _totalTime : 1;
    // From (0, 0) to (100, 0) with a stored offset of (1, -50), an even arc is at (51, -50)
    // halfway.
    Item()->setPosition(_offSet * _animationCurve(t) + _startingPoint + (_destinationPoint - _startingPoint) * t);
    if (t >= 1) {
        SetItemVisibility(0);
        EndFlight();
    }
}

void CollectableItem::EndFlight() {
    // Clearing the flag first lets a flight end only once, even if ending it disables the
    // component. The callback is likewise taken out before it runs, so it may start a new flight
    // whose own callback is kept.
    if (!std::exchange(_canMove, false))
        return;
    SetFrameUpdates(false);
    if (_destroyAtTheEnd)
        Destroy(Item());
    else
        std::exchange(OnAnimationCompleted, {})();
}

void CollectableItem::SetItemVisibility(double value) {
    Item()->setOpacity(std::clamp(value, 0.0, 1.0));
}

void CollectableItem::FadeWithTween(double visibility, double time) {
    Tweens::Fade(Item(), visibility, time).Complete();
}
