#pragma once

#include "engine/tween/Tween.h"

#include <QQuickItem>

/// How far an item is moved from the place that its layout gives it, with y up.
/// An axis has one motion at a time: a new one takes over from the last.
class AnchoredPosition : public QQuickTransform {
    Q_OBJECT
public:
    /// The item's own, made on first use.
    static AnchoredPosition& Of(QQuickItem* item);

    /// Slides an item; does nothing without one.
    static Tween Slide(QQuickItem* item, Qt::Orientation axis, double to, double seconds);
    /// Slides past the resting place to `overshoot`, then back to 0.
    static void SlideHome(QQuickItem* item, Qt::Orientation axis, double overshoot, double seconds, double backSeconds);

    double Get(Qt::Orientation axis) const { return _axes[axis == Qt::Vertical].offset; }
    void Set(Qt::Orientation axis, double offset);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    struct Axis {
        double offset = 0;
        Tween motion;
    };

    using QQuickTransform::QQuickTransform;
    void Move(Axis& axis, double offset);

    Axis _axes[2];
};
