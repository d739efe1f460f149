#pragma once

// Small tools for placing world objects in a scene.

#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldObject.h"

#include <QVector2D>

/// Base of the components that place the WorldObjects inside their own item.
class WorldLayout : public SceneComponent {
    Q_OBJECT
protected:
    QVector3D Origin() const;
    QList<WorldObject*> Objects() const;
};

/// Places objects in a row that is centred on a point.
class PawnArranger : public WorldLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float gap MEMBER _gap)
    Q_PROPERTY(QVector2D arrangeDir MEMBER _arrangeDir)
public:
    static void ArrangePawns(QVector3D arrangePoint, const QList<WorldObject*>& arrangeObjs, float gap,
                             QVector2D arrangeDirection);

protected:
    void OnStart() override { ArrangePawns({}, Objects(), _gap, _arrangeDir); }

private:
    float _gap = 0;
    QVector2D _arrangeDir{1, 0};
};

/// Places objects on a grid, column by column.
class GridCreater : public WorldLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int x MEMBER _x)
    Q_PROPERTY(int y MEMBER _y)
    Q_PROPERTY(float xSpacing MEMBER _xSpacing)
    Q_PROPERTY(float ySpacing MEMBER _ySpacing)
    Q_PROPERTY(QVector3D posOffset MEMBER _posOffset)
public:
    void GenerateGrid();
    QVector3D GetPos(int index) const { return _allPositions.value(index); }

protected:
    void OnCreate() override { GenerateGrid(); }

private:
    int _x = 2;
    int _y = 2;
    float _xSpacing = 1;
    float _ySpacing = 1;
    QVector3D _posOffset;
    QList<QVector3D> _allPositions;
};

/// Cells of a grid, as (row, column).
class WayPointsList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList wayPointsIndex MEMBER wayPointsIndex)
public:
    bool IsThisIndexValid(int row, int col) const;

    QVariantList wayPointsIndex; ///< Of points.
};

/// Places objects on the cells of a WayPointsList.
class WayPointGenerator : public WorldLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float spacingBetween MEMBER _spacingBetween)
    Q_PROPERTY(WayPointsList* wayPointsList MEMBER _wayPointsList)
public:
    void GeneratePoints();
    QVector3D FindPointBasedOnIndex(int row, int col) const;

protected:
    void OnCreate() override { GeneratePoints(); }

private:
    float _spacingBetween = 1;
    QPointer<WayPointsList> _wayPointsList;
};

/// Scales an item by the shape of the view, from `minScale` for a narrow one up to `maxScale` at `maxAspectRatio`.
class BoardScaler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minScale MEMBER _minScale)
    Q_PROPERTY(double maxScale MEMBER _maxScale)
    Q_PROPERTY(double maxAspectRatio MEMBER _maxAspectRatio)
    Q_PROPERTY(QQuickItem* camera MEMBER _camera)
    Q_PROPERTY(QQuickItem* objectToBeScaled MEMBER _objectToBeScaled)
protected:
    void OnStart() override;

private:
    void Rescale();

    double _minScale = 1;
    double _maxScale = 1;
    double _maxAspectRatio = 1;
    QPointer<QQuickItem> _camera;
    QPointer<QQuickItem> _objectToBeScaled;
};
