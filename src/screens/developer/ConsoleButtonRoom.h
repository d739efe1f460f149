#pragma once

#include "engine/scene/SceneComponent.h"

#include <QRectF>

/// Tells of every change of the console button's room: a mark shown, hidden or moved.
class ConsoleButtonRooms : public QObject {
    Q_OBJECT
public:
    static ConsoleButtonRooms& Instance();

signals:
    void changed();
};

/// Marks where a developer's console button has room in a scene: the item that carries it, which the scene puts
/// where none of its controls, cells or seats lie. Of the marks that are shown, the one shown last is used.
class ConsoleButtonRoom : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    ~ConsoleButtonRoom() override;

    /// The room of the mark shown last, in `item`'s coordinates; empty when no mark is shown.
    static QRectF Current(const QQuickItem* item);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where the developer's console button goes: in the room of the scene in front, if it gives one.
class ConsoleButtonDock : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasRoom READ HasRoom NOTIFY roomChanged)
    /// In the coordinates of the item that carries the dock.
    Q_PROPERTY(QRectF room READ Room NOTIFY roomChanged)
public:
    bool HasRoom() const { return !_room.isEmpty(); }
    QRectF Room() const { return _room; }

signals:
    void roomChanged();

protected:
    void OnCreate() override;

private:
    void Update();

    QRectF _room;
};
