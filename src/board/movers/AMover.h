#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldObject.h"

/// Carries a pawn from one cell to another. It only animates: the caller then gives the pawn its new index.
class AMover : public SceneComponent {
    Q_OBJECT
    Q_PROPERTY(int startPos MEMBER startPos)
    Q_PROPERTY(int endPos MEMBER endPos)
    /// The item whose WorldObjects mark the way, in order.
    Q_PROPERTY(QQuickItem* pathParent MEMBER _pathParent)
public:
    /// Calls back exactly once, with `endPos`.
    virtual void Move(WorldObject* objectToMove, Callback<int> completeAction) = 0;

    int startPos = 0;
    int endPos = 0;

protected:
    void OnStart() override;

    /// The markers' positions; the last is always exactly the end cell.
    const QList<QVector3D>& Waypoints() const { return _waypoints; }

private:
    QQuickItem* _pathParent = nullptr;
    QList<QVector3D> _waypoints;
};
