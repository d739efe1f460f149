/*
 * Turns world units into screen positions by scaling and moving one child item, the world. A
 * change of centre, view width or size runs PlaceWorld, and the conversions, presses and hit tests
 * then read that item's transform instead of computing their own. Hit tests walk the item tree
 * below it and rank what they find by distance.
 */
#include "engine/world/WorldCamera.h"

#include <QLineF>

#include <algorithm>

namespace {

/// Front to back, so that of two objects on one spot the one drawn on top wins.
void CollectHits(QQuickItem* item, QPointF scenePoint, const QString& layer, QList<WorldObject*>& hits) {
    if (!item->isVisible() || !item->isEnabled())
        return;
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::for_each(children.rbegin(), children.rend(),
                  [&](QQuickItem* child) { CollectHits(child, scenePoint, layer, hits); });

    auto* object = qobject_cast<WorldObject*>(item);
    // Mapping into the object's own coordinates makes the hit circle turn and grow with the
    // object; a radius of 0 never matches.
    if (object && object->HitRadius() > 0 && object->HitLayer() == layer &&
        WorldObject::ToUnits(object->mapFromScene(scenePoint)).length() <= object->HitRadius())
        hits.append(object);
}

} // namespace

WorldCamera::WorldCamera(QQuickItem* parent) : QQuickItem(parent), _world(new QQuickItem(this)) {
    _main = this;
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &WorldCamera::viewChanged, this, &WorldCamera::PlaceWorld);
}

QPointF WorldCamera::WorldToScreen(QVector3D position) const {
    return mapFromItem(_world, WorldObject::ToPixels(position));
}

QVector3D WorldCamera::ScreenToWorld(QPointF point) const {
    return WorldObject::ToUnits(mapToItem(_world, point));
}

QList<WorldObject*> WorldCamera::HitTestAll(QVector3D position, const QString& layer) const {
    const QPointF point = _world->mapToScene(WorldObject::ToPixels(position));
    QList<WorldObject*> hits;
    CollectHits(_world, point, layer, hits);
    // The sort is stable, so objects at equal distance stay front to back, as CollectHits found
    // them.
    std::ranges::stable_sort(hits, {},
                             [&](const WorldObject* hit) { return QLineF(hit->mapToScene({}), point).length(); });
    return hits;
}

WorldObject* WorldCamera::HitTest(QVector3D position, const QString& layer) const {
    return HitTestAll(position, layer).value(0);
}

void WorldCamera::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    PlaceWorld();
}

void WorldCamera::mousePressEvent(QMouseEvent* event) {
    emit pressed(ScreenToWorld(event->position()));
}

QQmlListProperty<QObject> WorldCamera::Content() {
    return _world->property("data").value<QQmlListProperty<QObject>>();
}

void WorldCamera::PlaceWorld() {
    // For example, a width of 540 and a view of 10.8 units give 540 / 1080 = 0.5; before there is
    // a width the zoom is 1.
    const double zoom = width() > 0 && _viewWidth > 0 ? width() / (_viewWidth * WorldObject::pixelsPerUnit) : 1;
    _world->setScale(zoom);
    _world->setPosition(QPointF(width() / 2, height() / 2) - WorldObject::ToPixels(_center) * zoom);
}
