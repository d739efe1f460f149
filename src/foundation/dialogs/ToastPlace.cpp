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

double Covered(const QList<QRectF>& obstacles, const QRectF& card) {
    double area = 0;
    for (const QRectF& obstacle : obstacles) {
        const QRectF both = obstacle & card;
        area += both.width() * both.height();
    }
    return area;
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
    QList<QRectF> found;

    void Visit(QQuickItem* item, QRectF clip) {
        if (item == skip || !item->isVisible() || item->opacity() <= 0 || item->scale() <= 0)
            return;
        if (item->clip())
            clip &= item->mapRectToScene(item->clipRect());
        const QRectF bounds = BoundsOf(item);
        if (TakesPresses(item) && bounds.contains(screen.adjusted(1, 1, -1, -1)))
            found.clear();
        else if (const QRectF seen = bounds & clip;
                 !seen.isEmpty() && (IsControl(item) || GetComponent<KeepClearOfToasts>(item)))
            found.append(seen);
        for (QQuickItem* child : InPaintOrder(item))
            Visit(child, clip);
    }
};

} // namespace

double ChooseTop(const QList<QRectF>& obstacles, const QRectF& card, double floor, double margin) {
    QList<double> tops;
    for (double top = card.top(); top + card.height() <= floor; top += step)
        tops.append(top);
    for (double top = card.top() - step; top >= 0; top -= step)
        tops.append(top);
    double best = card.top();
    double least = std::numeric_limits<double>::infinity();
    for (const double top : tops) {
        const double covered =
            Covered(obstacles, card.translated(0, top - card.top()).adjusted(-margin, -margin, margin, margin));
        if (covered < least) {
            least = covered;
            best = top;
        }
        if (covered <= 0)
            break;
    }
    return best;
}

QList<QRectF> Obstacles(const QQuickItem* layer, const QQuickItem* skip) {
    QQuickWindow* window = layer ? layer->window() : nullptr;
    if (!window)
        return {};
    Walker walker{skip, QRectF({}, window->size()), {}};
    walker.Visit(window->contentItem(), walker.screen);
    QList<QRectF> inLayer;
    for (const QRectF& rect : std::as_const(walker.found))
        inLayer.append(layer->mapRectFromScene(rect));
    return inLayer;
}

} // namespace ToastPlace
