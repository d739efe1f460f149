#pragma once

#include "engine/scene/SceneComponent.h"

#include <cmath>

/// Counts down to the next video. The count is read from the clock, so the label ticks only while it is `shown`.
class TimerUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// As mm:ss; empty while no countdown runs.
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown)
public:
    /// Never shortens a running countdown. The first second goes at once, so the time is up `seconds - 1` from now.
    void SetTimer(int seconds) {
        if (seconds < RemainingTime())
            return;
        _seconds = seconds;
        _start = Clock::RealTime();
        _end.Cancel();
        _end = Clock::After(std::max(seconds - 1, 0), {this, [this] { TimeUp(); }}, TimeBase::Real);
        Tick();
    }

    bool IsRunning() const { return RemainingTime() > 0; }

    bool IsShown() const { return _shown; }
    void SetShown(bool shown) {
        if (std::exchange(_shown, shown) != shown)
            Tick();
    }

signals:
    void OnTimerUp();
    void textChanged();

private:
    static constexpr double tolerance = 1e-6;

    /// Seconds left: one less at once, in the frame after the start, and one less each second from then on.
    int RemainingTime() const {
        const double elapsed = Clock::RealTime() - _start;
        if (_seconds <= 0 || elapsed <= 0)
            return std::max(_seconds, 0);
        return std::max(_seconds - 1 - int(std::floor(elapsed + tolerance)), 0);
    }

    QString Text() const {
        const int left = RemainingTime();
        return left > 0 ? QString::asprintf("%02d:%02d", left / 60, left % 60) : QString();
    }

    /// Shows the count now and plans the next change of the label, while it is shown and the count runs.
    void Tick() {
        emit textChanged();
        _tick.Cancel();
        if (!_shown || !IsRunning())
            return;
        const double elapsed = Clock::RealTime() - _start;
        const double next = elapsed <= 0 ? 0 : std::floor(elapsed + tolerance) + 1 - elapsed;
        _tick = Clock::After(next, {this, [this] { Tick(); }}, TimeBase::Real);
    }

    void TimeUp() {
        _seconds = 0;
        Tick();
        emit OnTimerUp();
    }

    int _seconds = 0;
    double _start = 0;
    bool _shown = true;
    TimerHandle _end;
    TimerHandle _tick;
};
