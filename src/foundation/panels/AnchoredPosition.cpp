/*
 * Shifts an item through a transform of its own, so the x and y that its layout sets stay
 * untouched. Slides and direct sets both stop the axis's running motion and end in Move, which
 * asks for an update when the offset changes. Each axis has its own offset and tween, so both can
 * move at once.
 */
#include "foundation/panels/AnchoredPosition.h"

#include "engine/tween/Tweens.h"

#include <QMatrix4x4>

AnchoredPosition& AnchoredPosition::Of(QQuickItem* item) {
    auto* position = item->findChild<AnchoredPosition*>({}, Qt::FindDirectChildrenOnly);
    if (!position) {
        position = new AnchoredPosition(item);
        position->appendToItem(item);
    }
    return *position;
}

Tween AnchoredPosition::Slide(QQuickItem* item, Qt::Orientation orientation, double to, double seconds) {
    if (!item)
        return {};
    AnchoredPosition& position = Of(item);
    Axis& axis = position._axes[orientation == Qt::Vertical];
    axis.motion.Kill();
    // Starts from the present offset: a slide to 100 that is cut short at 40 by a slide to 0 turns
    // back from 40.
    return axis.motion = Tweens::Value(item, axis.offset, to, seconds,
                                       [&position, &axis](double offset) { position.Move(axis, offset); });
}

void AnchoredPosition::SlideHome(QQuickItem* item, Qt::Orientation axis, double overshoot, double seconds,
                                 double backSeconds) {
    Slide(item, axis, overshoot, seconds).OnComplete({item, [=] { Slide(item, axis, 0, backSeconds); }});
}

void AnchoredPosition::Set(Qt::Orientation orientation, double offset) {
    Axis& axis = _axes[orientation == Qt::Vertical];
    axis.motion.Kill();
    Move(axis, offset);
}

void AnchoredPosition::Move(Axis& axis, double offset) {
    if (std::exchange(axis.offset, offset) != offset)
        update();
}

void AnchoredPosition::applyTo(QMatrix4x4* matrix) const {
    // Qt Quick's y grows downwards, so a vertical offset of 20 becomes a translation of -20 and
    // lifts the item.
    matrix->translate(float(Get(Qt::Horizontal)), float(-Get(Qt::Vertical)));
}
