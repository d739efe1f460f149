#pragma once

#include "engine/scene/SceneComponent.h"

/// Counts down to the next video.
class TimerUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// As mm:ss; empty while no countdown runs.
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
public:
    /// Never shortens a running countdown.
    void SetTimer(int seconds) {
        if (seconds < _remainingTime)
            return;
        _remainingTime = seconds;
        CancelInvoke();
        InvokeRepeating(
            "Tick", [this] { Tick(); }, 0, 1);
        emit textChanged();
    }

    bool IsRunning() const { return _remainingTime > 0; }

signals:
    void OnTimerUp();
    void textChanged();

private:
    QString Text() const {
        return IsRunning() ? QString::asprintf("%02d:%02d", _remainingTime / 60, _remainingTime % 60) : QString();
    }

    void Tick() {
        _remainingTime = std::max(_remainingTime - 1, 0);
        emit textChanged();
        if (IsRunning())
            return;
        CancelInvoke();
        emit OnTimerUp();
    }

    int _remainingTime = 0;
};
