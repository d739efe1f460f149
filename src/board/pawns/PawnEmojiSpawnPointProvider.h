#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldObject.h"

/// Marks the point above a pawn at which its reactions appear.
class PawnEmojiSpawnPointProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// From the pawn's foot, in world units.
    Q_PROPERTY(QVector3D emojiSpawnLoc MEMBER _emojiSpawnLoc)
public:
    QVector3D GetEmojiSPawnLocation() const { return qobject_cast<WorldObject*>(Item())->Position() + _emojiSpawnLoc; }

private:
    QVector3D _emojiSpawnLoc{0, 1.4f, 0};
};
