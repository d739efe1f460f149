#pragma once

#include <QList>
#include <QRectF>

class QQuickItem;

/// Finds where a toast covers no control and no title of what the player sees in front.
namespace ToastPlace {

/// The top for a toast's `card`, whose own top is where it goes by default: the first top from there down, then from
/// there up, at which the card keeps `margin` clear of every obstacle and stays between 0 and `floor`. When none is
/// clear, the one that covers the least.
double ChooseTop(const QList<QRectF>& obstacles, const QRectF& card, double floor, double margin);

/// The controls and titles in front, in `layer`'s coordinates. What lies under a screen-wide area that takes presses,
/// such as the dimming behind a window, is behind it; `skip` and its children are left out.
QList<QRectF> Obstacles(const QQuickItem* layer, const QQuickItem* skip);

} // namespace ToastPlace
