/*
 * Keeps its own speed, moves it by one per call and passes the result to Clock, which TimeScale
 * reads back.
 */
#pragma once

#include "engine/scene/SceneComponent.h"

#include <algorithm>

namespace Debug_ {

/// Steps the game's time scale between 0 and 10.
class SpeedDebug : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float timeScale READ TimeScale NOTIFY speedChanged)
public:
    Q_INVOKABLE void IncreaseSpeed() { Change(+1); }
    Q_INVOKABLE void DecreaseSpeed() { Change(-1); }
    float TimeScale() const { return Clock::TimeScale(); }

signals:
    void speedChanged();

private:
    void Change(float step) {
        // A step up from 10 stays at 10 and a step down from 0 stays at 0; the signal is emitted
        // even then.
        _currentSpeed = std::clamp(_currentSpeed + step, 0.f, 10.f);
        Clock::SetTimeScale(_currentSpeed);
        emit speedChanged();
    }

    float _currentSpeed = 0;
};

} // namespace Debug_
