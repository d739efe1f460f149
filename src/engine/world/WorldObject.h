#pragma once

#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

/// A point of the game world: positioned in world units, y up. It has no size; its pictures are ordinary items,
/// `pixelsPerUnit` to the unit, usually placed with `anchors.centerIn: parent`. Siblings are drawn in order of `z`.
class WorldObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D localPosition READ LocalPosition WRITE SetLocalPosition NOTIFY localPositionChanged)
    /// Degrees counter-clockwise.
    Q_PROPERTY(double angle READ Angle WRITE SetAngle NOTIFY rotationChanged)
    /// The layer on which `WorldCamera::HitTest` finds it, within `hitRadius` world units.
    Q_PROPERTY(QString hitLayer READ HitLayer WRITE SetHitLayer NOTIFY hitAreaChanged)
    Q_PROPERTY(double hitRadius READ HitRadius WRITE SetHitRadius NOTIFY hitAreaChanged)
public:
    static constexpr float pixelsPerUnit = 100;

    using QQuickItem::QQuickItem;

    /// Relative to the parent item. The depth is kept for arithmetic and never drawn.
    QVector3D LocalPosition() const { return _localPosition; }
    void SetLocalPosition(QVector3D position);

    /// Relative to the world's origin, through the moves, turns and scales of all its parents.
    QVector3D Position() const;
    void SetPosition(QVector3D position);

    double Angle() const { return -rotation(); }
    void SetAngle(double degrees) { setRotation(-degrees); }

    QString HitLayer() const { return _hitLayer; }
    void SetHitLayer(const QString& layer);
    double HitRadius() const { return _hitRadius; }
    void SetHitRadius(double radius);

    static QPointF ToPixels(QVector3D position);
    static QVector3D ToUnits(QPointF pixels, float depth = 0);

signals:
    void localPositionChanged();
    void hitAreaChanged();

private:
    /// The item whose coordinates are the world's: the enclosing camera's, else the scene's.
    QQuickItem* Origin() const;
    float ParentDepth() const;

    QVector3D _localPosition;
    QString _hitLayer;
    double _hitRadius = 0;
};
