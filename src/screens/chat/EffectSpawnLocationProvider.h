#pragma once

#include <QQuickItem>

#include "engine/scene/SceneComponent.h"

/// Marks where a seat's chat bubbles appear: the middle of an item, the seat's own by default.
class EffectSpawnLocationProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* spawnLoc MEMBER spawnLoc)
public:
    /// In the window's coordinates.
    QPointF GetEmojiSpawnLocation() const {
        const QQuickItem* item = spawnLoc ? spawnLoc.data() : Item();
        return item->mapToScene(item->boundingRect().center());
    }

    QPointer<QQuickItem> spawnLoc;
};
