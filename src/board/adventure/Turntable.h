#pragma once

#include "engine/tween/Tweens.h"
#include "engine/world/WorldObject.h"

#include <cmath>

/// A world object that can face about the vertical axis. It is never drawn turned: its look picks a pose by `yaw`.
class Turntable : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    /// In degrees. On a flat map 0 faces right, 90 down, 180 left and -90 up.
    Q_PROPERTY(double yaw READ Yaw WRITE SetYaw NOTIFY yawChanged)
public:
    double Yaw() const { return _yaw; }
    void SetYaw(double degrees) {
        if (std::exchange(_yaw, degrees) != degrees)
            emit yawChanged();
    }

    /// By the shorter way, in place of any turn under way.
    Tween TurnTo(double degrees, double seconds) { return TurnBy(std::remainder(degrees - _yaw, 360), seconds); }
    Tween Spin(int turns, double seconds) { return TurnBy(360.0 * turns, seconds); }

signals:
    void yawChanged();

private:
    Tween TurnBy(double degrees, double seconds) {
        _turn.Kill();
        return _turn = Tweens::Value(this, _yaw, _yaw + degrees, seconds, [this](double yaw) { SetYaw(yaw); });
    }

    double _yaw = 0;
    Tween _turn;
};
