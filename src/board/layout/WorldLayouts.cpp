/*
 * Positions the WorldObjects inside an item in a row, on a grid or on listed cells, and scales an
 * item to the shape of the view. The layouts pair the objects with places in child order, so
 * reordering the children moves them. Each layout runs once by itself, while the scaler also
 * follows later size changes.
 */
#include "board/layout/WorldLayouts.h"

QVector3D WorldLayout::Origin() const {
    const auto* object = qobject_cast<WorldObject*>(Item());
    return object ? object->Position() : QVector3D();
}

// Looks at direct children only and skips those that are not WorldObjects.
QList<WorldObject*> WorldLayout::Objects() const {
    QList<WorldObject*> objects;
    for (QQuickItem* child : Item()->childItems()) {
        if (auto* object = qobject_cast<WorldObject*>(child))
            objects.append(object);
    }
    return objects;
}

void PawnArranger::ArrangePawns(QVector3D arrangePoint, const QList<WorldObject*>& arrangeObjs, float gap,
                                QVector2D arrangeDirection) {
    // Starts half the row's length before the point. Three objects with a gap of 2 along (1, 0)
    // around the origin land at x = -2, 0 and 2.
    QVector2D place = QVector2D(arrangePoint) - arrangeDirection * gap * static_cast<float>(arrangeObjs.size() - 1) / 2;
    for (WorldObject* object : arrangeObjs) {
        object->SetPosition(QVector3D(place));
        place += arrangeDirection * gap;
    }
}

void GridCreater::GenerateGrid() {
    _allPositions.clear();
    for (int i = 0; i < _x; ++i) {
        // The second coordinate runs fastest, which fixes the meaning of GetPos: with _y = 2,
        // index 2 is cell (1, 0).
        for (int j = 0; j < _y; ++j)
            _allPositions.append(Origin() + _posOffset + QVector3D(QPoint(i, j)) * QVector3D(_xSpacing, _ySpacing, 0));
    }
    const QList<WorldObject*> objects = Objects();
    // Surplus objects stay where they are, and surplus positions remain available through GetPos.
    for (qsizetype k = 0; k < std::min(objects.size(), _allPositions.size()); ++k)
        objects[k]->SetPosition(_allPositions[k]);
}

bool WayPointsList::IsThisIndexValid(int row, int col) const {
    return std::ranges::any_of(wayPointsIndex,
                               [&](const QVariant& cell) { return cell.toPointF() == QPointF(row, col); });
}

void WayPointGenerator::GeneratePoints() {
    const QVariantList cells = _wayPointsList ? _wayPointsList->wayPointsIndex : QVariantList();
    const QList<WorldObject*> objects = Objects();
    for (qsizetype i = 0; i < std::min(objects.size(), cells.size()); ++i) {
        const QPointF cell = cells[i].toPointF();
        objects[i]->SetPosition(FindPointBasedOnIndex(static_cast<int>(cell.x()), static_cast<int>(cell.y())));
    }
}

QVector3D WayPointGenerator::FindPointBasedOnIndex(int row, int col) const {
    return QVector3D(QVector2D(Origin()) + QVector2D(QPoint(row, col)) * _spacingBetween);
}

void BoardScaler::OnStart() {
    if (!_camera)
        return;
    connect(_camera, &QQuickItem::widthChanged, this, &BoardScaler::Rescale);
    connect(_camera, &QQuickItem::heightChanged, this, &BoardScaler::Rescale);
    Rescale();
}

void BoardScaler::Rescale() {
    if (!_objectToBeScaled || _camera->height() <= 0 || _maxAspectRatio <= 0)
        return;
    const double aspect = _camera->width() / _camera->height();
    // The clamp keeps wide views at _maxScale. With scales 1 to 2 and _maxAspectRatio 0.5, a view
    // of 100 by 400 has aspect 0.25 and gets 1.5.
    _objectToBeScaled->setScale(std::lerp(_minScale, _maxScale, std::clamp(aspect / _maxAspectRatio, 0.0, 1.0)));
}
