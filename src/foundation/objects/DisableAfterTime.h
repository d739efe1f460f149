#pragma once

#include "engine/scene/SceneObjects.h"

namespace Utils {

/// Hides or destroys its item a while, in real time, after it is shown.
class DisableAfterTime : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// 0 for never.
    Q_PROPERTY(double activeTime MEMBER activeTime)
    Q_PROPERTY(bool shouldDestroy MEMBER shouldDestroy)
public:
    /// Ends the wait now.
    Q_INVOKABLE void DisableObj() { DisableObject(); }

    double activeTime = 1;
    bool shouldDestroy = false;

signals:
    /// Raised twice by a timed end: once for being disabled and once for the end itself.
    void disabledEvent();
    void destroyedEvent();

protected:
    void OnEnable() override {
        if (activeTime > 0)
            _countdown = Clock::After(activeTime, {this, &DisableAfterTime::DisableObject}, TimeBase::Real);
    }

    void OnDisable() override {
        _countdown.Cancel();
        emit disabledEvent();
    }

    void OnDestroy() override { emit destroyedEvent(); }

private:
    void DisableObject() {
        if (!Item())
            return;
        if (shouldDestroy)
            return Destroy(Item());
        SetActive(Item(), false);
        emit disabledEvent();
    }

    TimerHandle _countdown;
};

} // namespace Utils
