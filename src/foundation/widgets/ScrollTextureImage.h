#pragma once

#include "engine/scene/SceneComponent.h"

/// Scrolls a repeating pattern. `offset` is in tiles; the tiled picture binds its position to it.
class ScrollTextureImage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool scroll READ Scrolls WRITE SetScroll)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(QPointF offset MEMBER _offset NOTIFY offsetChanged)
public:
    bool Scrolls() const { return scroll; }
    void SetScroll(bool wanted) { SetFrameUpdates(scroll = wanted); }

signals:
    void offsetChanged();

protected:
    void OnFrame() override {
        _offset += QPointF(x, y) * speed * Clock::DeltaTime();
        emit offsetChanged();
    }

private:
    bool scroll = true;
    double x = 0;
    double y = 0;
    double speed = 1;
    QPointF _offset;
};
