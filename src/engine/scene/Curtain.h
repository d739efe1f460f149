#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Holds part of a scene that is often out of sight, such as the inside of a closed panel. While it is not `drawn`
/// it leaves the window, so that nothing in it is drawn, prepared for drawing or loaded, yet everything in it stays as
/// visible, enabled and active as its `stage`, the item that it belongs to and covers. Components declared in it
/// belong to the stage. Drawn again, it goes on top of the stage's other children.
class Curtain : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* stage READ Stage WRITE SetStage NOTIFY stageChanged)
    Q_PROPERTY(bool drawn READ IsDrawn WRITE SetDrawn NOTIFY drawnChanged)
    /// Set from the first time that it is drawn on: what only the eye needs can wait for it.
    Q_PROPERTY(bool drawnOnce READ WasDrawnOnce NOTIFY drawnChanged)
public:
    explicit Curtain(QQuickItem* parent = nullptr);

    QQuickItem* Stage() const { return _stage; }
    void SetStage(QQuickItem* stage);
    bool IsDrawn() const { return _drawn; }
    void SetDrawn(bool drawn);
    bool WasDrawnOnce() const { return _drawnOnce; }

    /// The item that `item` is drawn in, also when it is a curtain that has left the window.
    static QQuickItem* SceneParent(const QQuickItem* item);

signals:
    void stageChanged();
    void drawnChanged();

protected:
    void componentComplete() override;

private:
    void Follow();
    void Place();

    QPointer<QQuickItem> _stage;
    QMetaObject::Connection _followed[4];
    bool _drawn = true;
    bool _drawnOnce = false;
};
