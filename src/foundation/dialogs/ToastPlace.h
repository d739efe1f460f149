#pragma once

#include <QList>
#include <QRectF>

class KeepClearOfToasts;
class QQuickItem;

/// Finds where a toast covers no control and no title of what the player sees in front.
namespace ToastPlace {

/// A control or title in front.
struct Obstacle {
    QRectF bounds;
    /// Set for a title that may hand its place to a toast.
    KeepClearOfToasts* makesWay = nullptr;
};

/// Where a toast goes, and the title that steps aside for it, if any.
struct Place {
    double top = 0;
    KeepClearOfToasts* title = nullptr;
};

/// The place for a toast's `card`, whose own top is where it goes by default: the first top from there down, then from
/// there up, at which the card keeps `margin` clear of every obstacle and stays between 0 and `floor`; failing that,
/// the first that keeps clear by the little air there is between the rows of a list; failing that, the place of a
/// title that makes way, when the card clears everything else there. When none is clear, the top that covers the
/// least.
Place Choose(const QList<Obstacle>& obstacles, const QRectF& card, double floor, double margin);

/// The controls and titles in front, in `layer`'s coordinates. What lies under a screen-wide area that takes presses,
/// such as the dimming behind a window, is behind it; `skip` and its children are left out. A title that has stepped
/// aside for a toast still counts.
QList<Obstacle> Obstacles(const QQuickItem* layer, const QQuickItem* skip);

} // namespace ToastPlace
