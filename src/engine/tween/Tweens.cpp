/*
 * Builds motions as nested closures for Tween: the outer one runs when the motion begins and
 * usually reads the starting value, and the inner one is then called with each eased progress and
 * writes the result to the target. Progress can leave the range 0 to 1 under an overshooting ease,
 * yet motions towards a value land on it exactly at 1. The stopping functions pick tweens by
 * target, and RunOn ties the advancing of all tweens to a frame loop's signal.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/time/FrameLoop.h"
#include "engine/world/WorldObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

template <class Point>
Point Between(Point from, Point to, double progress) {
    // The formula can miss the end by a rounding error, so a progress of 1 returns it as given.
    return progress == 1 ? to : from + (to - from) * progress;
}

// Walks the segments with the distance still to go. For points at 0, 3 and 4 on one axis and
// progress 0.875, 3.5 of 4 units are due; the first segment uses up 3, so the result lies halfway
// along the second. A progress of 1 or more gives the last point, so the list must not be empty.
QVector3D PointAlong(const QList<QVector3D>& points, double progress) {
    double length = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        length += points[i].distanceToPoint(points[i - 1]);

    double left = length * progress;
    for (qsizetype i = 1; i < points.size() && progress < 1; ++i) {
        const double segment = points[i].distanceToPoint(points[i - 1]);
        // For progress from 0 up, a segment of zero length fails this test and is passed over,
        // which avoids dividing by zero.
        if (left < segment)
            return Between(points[i - 1], points[i], left / segment);
        left -= segment;
    }
    return points.last();
}

const QQuickItem* ItemOf(const QObject* object) {
    while (object && !qobject_cast<const QQuickItem*>(object))
        object = object->parent();
    return static_cast<const QQuickItem*>(object);
}

} // namespace

Tween Tweens::Value(QObject* target, double from, double to, double seconds, std::function<void(double)> set) {
    return {target, seconds, [=] { return [=](double t) { set(std::lerp(from, to, t)); }; }};
}

Tween Tweens::Property(QObject* target, const QByteArray& name, double to, double seconds) {
    return {target, seconds, [=] {
                // A value that cannot be read as a number counts as 0.
                const double from = target->property(name).toDouble();
                return [=](double t) { target->setProperty(name, std::lerp(from, to, t)); };
            }};
}

Tween Tweens::Fade(QQuickItem* item, double opacity, double seconds) {
    return Property(item, "opacity", opacity, seconds);
}

Tween Tweens::Scale(QQuickItem* item, double scale, double seconds) {
    // An ease that swings past its ends, as a pop-in from nothing does, would take the scale below zero and turn the
    // item inside out for a few frames. Drawn so, a rounded rectangle crashes the software renderer.
    return {item, seconds, [=] {
                const double from = item->scale();
                // From 0 to 1 the floor is 0; a negative start or end lowers it, so that scale can
                // still be reached.
                const double least = std::min({from, scale, 0.0});
                return [=](double t) { item->setScale(std::max(least, std::lerp(from, scale, t))); };
            }};
}

Tween Tweens::Rotate(QQuickItem* item, double degrees, double seconds) {
    return Property(item, "rotation", degrees, seconds);
}

Tween Tweens::PunchScale(QQuickItem* item, double strength, double seconds, int vibrations, double elasticity) {
    const auto begin = [=] {
        // Applied as a change on top of the current scale, so that overlapping punches leave no trace.
        return [=, applied = 0.0](double t) mutable {
            // The count is odd, so the motion starts and finishes with a swell. With 2 vibrations,
            // strength 0.3 and elasticity 0.5 there are 3 swings, damped by 1, 2/3 and 1/3, which
            // peak at +0.3, -0.1 and +0.1.
            const int swings = 2 * std::max(vibrations, 1) - 1;
            const double wave = t < 1 ? std::sin(t * swings * std::numbers::pi) : 0;
            const double damping = 1 - std::floor(t * swings) / swings;
            const double offset = strength * damping * (wave < 0 ? wave * elasticity : wave);
            item->setScale(item->scale() + offset - std::exchange(applied, offset));
        };
    };
    return Tween(item, seconds, begin).SetEase(QEasingCurve::Linear);
}

Tween Tweens::Move(QQuickItem* item, QPointF position, double seconds) {
    return {item, seconds,
            [=] { return [=, from = item->position()](double t) { item->setPosition(Between(from, position, t)); }; }};
}

Tween Tweens::Move(WorldObject* object, QVector3D position, double seconds) {
    return {object, seconds, [=] {
                return [=, from = object->Position()](double t) { object->SetPosition(Between(from, position, t)); };
            }};
}

Tween Tweens::LocalMove(WorldObject* object, QVector3D localPosition, double seconds) {
    return {object, seconds, [=] {
                const QVector3D from = object->LocalPosition();
                return [=](double t) { object->SetLocalPosition(Between(from, localPosition, t)); };
            }};
}

Tween Tweens::Jump(WorldObject* object, QVector3D position, float height, int jumps, double seconds) {
    const auto begin = [=] {
        return [=, from = object->Position()](double t) {
            // The fraction of the current arc. With 2 jumps, t = 0.25 gives 0.5, where 4 * arc *
            // (1 - arc) is 1 and the full height is reached; t = 1 gives 0, so the object lands on
            // the target.
            const auto arc = static_cast<float>(std::fmod(t * std::max(jumps, 1), 1));
            object->SetPosition(Between(from, position, t) + QVector3D(0, 4 * height * arc * (1 - arc), 0));
        };
    };
    return Tween(object, seconds, begin).SetEase(QEasingCurve::Linear);
}

Tween Tweens::Path(WorldObject* object, QList<QVector3D> points, double seconds) {
    const auto begin = [=] {
        // The object's own position leads the route, so it is never empty, even without points.
        return [object, route = QList{object->Position()} + points](double t) {
            object->SetPosition(PointAlong(route, t));
        };
    };
    return Tween(object, seconds, begin).SetEase(QEasingCurve::Linear);
}

void Tweens::Kill(const QObject* target) {
    Tween::StopWhere([target](const QObject* other) { return other == target; }, false);
}

void Tweens::Complete(const QObject* target) {
    Tween::StopWhere([target](const QObject* other) { return other == target; }, true);
}

void Tweens::KillAllInScene() {
    // A target that is no item itself is judged by its nearest item ancestor.
    Tween::StopWhere([](const QObject* target) { return IsInside(ItemOf(target), SceneManager::SceneRoot()); }, false);
}

void Tweens::RunOn(FrameLoop& loop) {
    // Each call adds a connection, so a second call for the same loop would advance the tweens
    // twice per signal.
    QObject::connect(&loop, &FrameLoop::animating, &Tween::AdvanceAll);
}
