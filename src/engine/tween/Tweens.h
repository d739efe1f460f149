#pragma once

#include "engine/tween/Tween.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QVector3D>

class WorldObject;

/// Starts and stops tweens. Each starts from wherever its target is when the motion begins.
class Tweens {
public:
    /// Calls `set` with a number that runs from `from` to `to`, for as long as `target` lives.
    static Tween Value(QObject* target, double from, double to, double seconds, std::function<void(double)> set);
    /// Any numeric property, such as "x" or "volume".
    static Tween Property(QObject* target, const QByteArray& name, double to, double seconds);

    static Tween Fade(QQuickItem* item, double opacity, double seconds);
    static Tween Scale(QQuickItem* item, double scale, double seconds);
    /// To an item's `rotation`, in degrees clockwise.
    static Tween Rotate(QQuickItem* item, double degrees, double seconds);
    /// Swells by `strength` and springs back. `elasticity` is how far the return swings overshoot, from 0 to 1.
    static Tween PunchScale(QQuickItem* item, double strength, double seconds, int vibrations = 1,
                            double elasticity = 0.5);
    /// To an item's `x` and `y`.
    static Tween Move(QQuickItem* item, QPointF position, double seconds);

    // In world units.
    static Tween Move(WorldObject* object, QVector3D position, double seconds);
    static Tween LocalMove(WorldObject* object, QVector3D localPosition, double seconds);
    /// Travels evenly to `position` in `jumps` arcs, each `height` high.
    static Tween Jump(WorldObject* object, QVector3D position, float height, int jumps, double seconds);
    /// Follows straight segments through `points` at a constant speed.
    static Tween Path(WorldObject* object, QList<QVector3D> points, double seconds);

    /// Stops the tweens of `target` where they are.
    static void Kill(const QObject* target);
    /// Takes the tweens of `target` to their ends and completes them.
    static void Complete(const QObject* target);
    /// Stops every tween whose target belongs to the current scene; persistent objects go on moving.
    static void KillAllInScene();

    static void RunOn(FrameLoop& loop);
};
