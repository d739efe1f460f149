#pragma once

#include "engine/world/WorldObject.h"

#include <QPointer>
#include <QQmlListProperty>

/// Shows the game world, which is everything declared inside it, and reports presses that no control above it took.
class WorldCamera : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The world point in the middle of the view.
    Q_PROPERTY(QVector3D center MEMBER _center NOTIFY viewChanged)
    /// How many world units fit across the view.
    Q_PROPERTY(double viewWidth MEMBER _viewWidth NOTIFY viewChanged)
    Q_PROPERTY(QQuickItem* world READ World CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_CLASSINFO("DefaultProperty", "content")
public:
    explicit WorldCamera(QQuickItem* parent = nullptr);

    /// The camera of the current scene, if it has one.
    static WorldCamera* Main() { return _main; }

    /// The parent for objects that are added to the world.
    QQuickItem* World() const { return _world; }

    /// Between the world and this item's own coordinates.
    Q_INVOKABLE QPointF WorldToScreen(QVector3D position) const;
    Q_INVOKABLE QVector3D ScreenToWorld(QPointF point) const;

    /// The visible, enabled objects of a layer that cover a world point, nearest first.
    QList<WorldObject*> HitTestAll(QVector3D position, const QString& layer) const;
    WorldObject* HitTest(QVector3D position, const QString& layer) const;

signals:
    void viewChanged();
    void pressed(QVector3D position);

protected:
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QQmlListProperty<QObject> Content();
    void PlaceWorld();

    static inline QPointer<WorldCamera> _main;

    QQuickItem* _world;
    QVector3D _center;
    double _viewWidth = 10.8;
};
