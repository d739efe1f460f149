/*
 * Finds where a toast can lie without covering controls or titles. Obstacles walks the window's
 * items in paint order and collects the visible bounds of those that matter, converted to the
 * layer's coordinates. Choose then tries places for the card, first free ones, next the place of a
 * title that makes way, and last the one that covers least. Nothing is kept between calls.
 */
#include "foundation/dialogs/ToastPlace.h"

#include "engine/scene/SceneObjects.h"
#include "engine/world/WorldObject.h"
#include "foundation/dialogs/DialogMarkers.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace ToastPlace {
namespace {

constexpr double step = 8;
// A list's rows lie closer together than a toast's usual margin.
constexpr double tightMargin = 12;

double Covered(const QList<Obstacle>& obstacles, const QRectF& card, const KeepClearOfToasts* aside = nullptr) {
    double area = 0;
    for (const Obstacle& obstacle : obstacles) {
        if (aside && obstacle.makesWay == aside)
            continue;
        // Rectangles that do not meet give an empty one, which adds 0; where two obstacles
        // overlap, the shared part counts twice.
        const QRectF both = obstacle.bounds & card;
        area += both.width() * both.height();
    }
    return area;
}

QRectF At(const QRectF& card, double top, double margin) {
    // A card 80 high moved to 200 with a margin of 24 spans 176 to 304.
    return card.translated(0, top - card.top()).adjusted(-margin, -margin, margin, margin);
}

// What an item says it is to assistive tools: the role that QML's `Accessible` gives it, an object that QML makes as
// a child of the item.
QAccessible::Role RoleOf(const QQuickItem* item) {
    for (const QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return static_cast<QAccessible::Role>(child->property("role").toInt());
    }
    return QAccessible::NoRole;
}

// Back to front, as they are drawn.
QList<QQuickItem*> InPaintOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

bool IsControl(const QQuickItem* item) {
    switch (RoleOf(item)) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

QRectF BoundsOf(const QQuickItem* item) {
    // A thing in the world is as large as the circle in which it takes taps.
    if (const auto* object = qobject_cast<const WorldObject*>(item)) {
        // A radius of 0.5 units gives 50 pixels, hence a square 100 wide; a radius of 0 gives an
        // empty one, which is no obstacle.
        const double radius = object->HitRadius() * WorldObject::pixelsPerUnit;
        return item->mapRectToScene(QRectF(-radius, -radius, 2 * radius, 2 * radius));
    }
    return item->mapRectToScene(QRectF({}, item->size()));
}

bool TakesPresses(const QQuickItem* item) {
    // A MouseArea has an `enabled` of its own, which hides the item's.
    return item->isEnabled() && item->property("enabled").toBool() &&
           item->acceptedMouseButtons().testFlag(Qt::LeftButton);
}

struct Walker {
    const QQuickItem* skip;
    QRectF screen;
    QList<Obstacle> found;

    void Visit(QQuickItem* item, QRectF clip) {
        if (item == skip || !item->isVisible() || item->scale() <= 0)
            return;
        auto* marker = GetComponent<KeepClearOfToasts>(item);
        KeepClearOfToasts* makesWay = marker && marker->MakesWay() ? marker : nullptr;
        // A title fades while it steps aside, and is still there to come back.
        if (item->opacity() <= 0 && !makesWay)
            return;
        // `clip` is this call's own copy, so it narrows for the item and its children but not for
        // its siblings.
        if (item->clip())
            clip &= item->mapRectToScene(item->clipRect());
        const QRectF bounds = BoundsOf(item);
        // An item that takes presses over the whole screen, give or take a pixel, shuts off all
        // that was painted before it, so those obstacles no longer count.
        if (TakesPresses(item) && bounds.contains(screen.adjusted(1, 1, -1, -1)))
            found.clear();
        else if (const QRectF seen = bounds & clip; !seen.isEmpty() && (IsControl(item) || marker))
            found.append({seen, makesWay});
        for (QQuickItem* child : InPaintOrder(item))
            Visit(child, clip);
    }
};

} // namespace

Place Choose(const QList<Obstacle>& obstacles, const QRectF& card, double floor, double margin) {
    QList<double> tops;
    // With a top of 100, a height of 80 and a floor of 300 the tries are 100, 108 and so on to
    // 220, then 92, 84 and so on to 4.
    for (double top = card.top(); top + card.height() <= floor; top += step)
        tops.append(top);
    for (double top = card.top() - step; top >= 0; top -= step)
        tops.append(top);
    for (const double air : {margin, tightMargin}) {
        for (const double top : tops) {
            if (Covered(obstacles, At(card, top, air)) <= 0)
                return {top};
        }
    }
    for (const Obstacle& title : obstacles) {
        if (!title.makesWay)
            continue;
        // The inner maximum keeps the upper limit from falling below 0 when the card is taller
        // than the floor allows, as std::clamp requires.
        const double top = std::clamp(title.bounds.center().y() - card.height() / 2, 0.0,
                                      std::max(0.0, floor - card.height()));
        if (Covered(obstacles, At(card, top, tightMargin), title.makesWay) <= 0)
            return {top, title.makesWay};
    }
    Place least{card.top()};
    double leastCovered = std::numeric_limits<double>::infinity();
    for (const double top : tops) {
        // Only a smaller cover replaces the best so far, so among equals the earliest try wins,
        // and the tries start with the home place.
        if (const double covered = Covered(obstacles, At(card, top, margin)); covered < leastCovered) {
            leastCovered = covered;
            least.top = top;
        }
    }
    return least;
}

QList<Obstacle> Obstacles(const QQuickItem* layer, const QQuickItem* skip) {
    QQuickWindow* window = layer ? layer->window() : nullptr;
    if (!window)
        return {};
    Walker walker{skip, QRectF({}, window->size()), {}};
    walker.Visit(window->contentItem(), walker.screen);
    // The walk measures in scene coordinates, while Choose compares with a card in the layer's.
    for (Obstacle& obstacle : walker.found)
        obstacle.bounds = layer->mapRectFromScene(obstacle.bounds);
    return walker.found;
}

} // namespace ToastPlace
