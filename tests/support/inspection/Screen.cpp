#include "support/inspection/Screen.h"

#include "engine/Engine.h"
#include "engine/world/WorldObject.h"
#include "support/inspection/Time.h"

#include <QKeySequence>
#include <QTest>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace Screen {
namespace {

GameWindow& Window() {
    return Engine::Instance()->Window();
}

void LayOut() {
    QQuickWindowPrivate::get(&Window())->polishItems();
}

/// Visits the visible items back to front, each with the area that its ancestors leave unclipped.
template <class Visit>
void Walk(QQuickItem* item, QRectF clip, const Visit& visit) {
    if (!item->isVisible() || item->scale() <= 0 || QQuickItemPrivate::get(item)->culled)
        return;
    if (item->clip())
        clip &= item->mapRectToScene(item->clipRect());
    visit(item, clip);
    for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems())
        Walk(child, clip, visit);
}

template <class Visit>
void Walk(const Visit& visit) {
    Walk(Window().contentItem(), QRectF({}, Window().size()), visit);
}

bool IsTransparent(const QQuickItem* item) {
    return item && (item->opacity() <= 0 || IsTransparent(item->parentItem()));
}

/// Whether a person could see the item: its middle is inside what its ancestors leave unclipped.
bool IsShown(const QQuickItem* item, const QRectF& clip) {
    return clip.contains(Bounds(item).center()) && !IsTransparent(item);
}

bool TakesPresses(const QQuickItem* item) {
    // Text listens for taps on links, but passes on every other press.
    return IsEnabled(item) && item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

class DrawingFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

} // namespace

QList<QQuickItem*> NamedItems() {
    LayOut();
    QList<QQuickItem*> items;
    Walk([&](QQuickItem* item, const QRectF& clip) {
        if (!item->objectName().isEmpty() && IsShown(item, clip))
            items.append(item);
    });
    return items;
}

QList<QQuickItem*> CutTexts() {
    LayOut();
    QList<QQuickItem*> texts;
    Walk([&](QQuickItem* item, const QRectF& clip) {
        if (item->property("truncated").toBool() && clip.intersects(Bounds(item)) && !IsTransparent(item))
            texts.append(item);
    });
    return texts;
}

QQuickItem* Find(const QString& name) {
    LayOut();
    // The front-most of that name, without listing every named item: tests and soaks ask this every frame.
    QQuickItem* found = nullptr;
    Walk([&](QQuickItem* item, const QRectF& clip) {
        if (item->objectName() == name && IsShown(item, clip))
            found = item;
    });
    return found;
}

QRectF Bounds(const QQuickItem* item) {
    if (const auto* object = qobject_cast<const WorldObject*>(item)) {
        const double radius = std::max(object->HitRadius() * WorldObject::pixelsPerUnit, 1.0);
        return item->mapRectToScene(QRectF(-radius, -radius, 2 * radius, 2 * radius));
    }
    return item->mapRectToScene(QRectF({}, item->size()));
}

QString TextOf(const QQuickItem* item) {
    const QVariant plain = item->property("plainText");
    return (plain.isValid() ? plain : item->property("text")).toString();
}

bool IsEnabled(const QQuickItem* item) {
    // A MouseArea has an `enabled` of its own, which hides the item's.
    return item->isEnabled() && item->property("enabled").toBool();
}

bool IsCovered(const QQuickItem* item) {
    const QPointF middle = Bounds(item).center();
    // A pawn is tapped only through its camera. Whatever else takes the presses there covers it, even where the pawn
    // is drawn in front. (A die may have a button of its own beneath it.)
    const bool inWorld = qobject_cast<const WorldObject*>(item) != nullptr && item->objectName().startsWith("pawn_");
    const QQuickItem* front = nullptr;
    Walk([&](const QQuickItem* other, const QRectF& clip) {
        if ((other == item && !inWorld) ||
            (TakesPresses(other) && clip.contains(middle) && other->contains(other->mapFromScene(middle))))
            front = other;
    });
    if (inWorld)
        return front && !front->isAncestorOf(item) && !item->isAncestorOf(front);
    return front && front != item && !item->isAncestorOf(front);
}

void Tap(QPointF point) {
    LayOut();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, point.toPoint());
    Advance(0);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point.toPoint());
    Advance(0);
}

void Drag(QPointF from, QPointF to) {
    constexpr int steps = 12;
    constexpr int millisecondsPerStep = 16;
    LayOut();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= steps; ++step) {
        Advance(0);
        QTest::mouseMove(&Window(), (from + (to - from) * step / steps).toPoint(), millisecondsPerStep);
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to.toPoint());
    Advance(0);
}

void Type(const QString& text) {
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key(letter.toUpper().unicode()), letter, Qt::NoModifier);
    Advance(0);
}

bool PressKey(const QString& name) {
    const QKeySequence keys(name);
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
        return false;
    QTest::sendKeyEvent(QTest::Click, &Window(), keys[0].key(), QString(), keys[0].keyboardModifiers());
    Advance(0);
    return true;
}

void Resize(QSize size) {
    Window().resize(size);
    QCoreApplication::processEvents();
}

bool SaveShot(const QString& file) {
    return Window().grabWindow().save(file);
}

void SkipDrawing() {
    Window().installEventFilter(new DrawingFilter(&Window()));
    QObject::connect(&Engine::Instance()->Loop(), &FrameLoop::finished, &Window(), LayOut);
}

} // namespace Screen
