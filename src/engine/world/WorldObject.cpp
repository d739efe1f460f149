/*
 * Keeps an object's place in world units beside the pixel position that Qt Quick draws. Local
 * positions are stored and passed on to the item, while world positions are computed on demand by
 * mapping between the parent and Origin. Depth takes no part in that mapping: it is summed over
 * the parents on its own.
 */
#include "engine/world/WorldObject.h"

#include "engine/scene/SceneManager.h"
#include "engine/world/WorldCamera.h"

void WorldObject::SetLocalPosition(QVector3D position) {
    if (_localPosition == position)
        return;
    _localPosition = position;
    setPosition(ToPixels(position));
    emit localPositionChanged();
}

QVector3D WorldObject::Position() const {
    const QQuickItem* origin = Origin();
    if (!parentItem() || parentItem() == origin)
        return _localPosition;
    // With an unturned, unscaled parent at (2, 1, 3) right below the origin and a local position
    // of (1, 0, 1), the pixels map to (300, -100), and the result is (3, 1, 4).
    return ToUnits(parentItem()->mapToItem(origin, position()), ParentDepth() + _localPosition.z());
}

void WorldObject::SetPosition(QVector3D position) {
    const QQuickItem* origin = Origin();
    if (!parentItem() || parentItem() == origin)
        SetLocalPosition(position);
    else
        SetLocalPosition(ToUnits(parentItem()->mapFromItem(origin, ToPixels(position)), position.z() - ParentDepth()));
}

void WorldObject::SetHitLayer(const QString& layer) {
    if (std::exchange(_hitLayer, layer) != layer)
        emit hitAreaChanged();
}

void WorldObject::SetHitRadius(double radius) {
    if (std::exchange(_hitRadius, radius) != radius)
        emit hitAreaChanged();
}

QPointF WorldObject::ToPixels(QVector3D position) {
    // Screen y grows downwards, hence the sign: (1, 2) becomes (100, -200).
    return {position.x() * pixelsPerUnit, -position.y() * pixelsPerUnit};
}

QVector3D WorldObject::ToUnits(QPointF pixels, float depth) {
    return {static_cast<float>(pixels.x() / pixelsPerUnit), static_cast<float>(-pixels.y() / pixelsPerUnit), depth};
}

QQuickItem* WorldObject::Origin() const {
    for (QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (const auto* camera = qobject_cast<WorldCamera*>(ancestor))
            return camera->World();
    }
    return SceneManager::SceneRoot();
}

float WorldObject::ParentDepth() const {
    float depth = 0;
    for (const QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (const auto* object = qobject_cast<const WorldObject*>(ancestor))
            depth += object->_localPosition.z();
    }
    return depth;
}
