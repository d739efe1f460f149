/*
 * Advances QML's animations in the `animating` phase; while the driver runs, each advance requests
 * the next frame, so the loop can sleep again once the animations stop.
 */
#pragma once

#include "engine/time/FrameLoop.h"

#include <QAnimationDriver>

/// Puts QML's animations on the frame clock's real time.
class ClockAnimationDriver : public QAnimationDriver {
public:
    explicit ClockAnimationDriver(FrameLoop& loop) {
        connect(&loop, &FrameLoop::animating, this, [this] {
            if (!isRunning())
                return;
            advance();
            FrameLoop::RequestFrame();
        });
        install();
    }

    // Milliseconds since `start`: begun at 2.25 s, it gives 1250 at 3.5 s.
    qint64 elapsed() const override { return qRound64((Clock::RealTime() - _startTime) * 1000); }

protected:
    void start() override {
        _startTime = Clock::RealTime();
        QAnimationDriver::start();
        FrameLoop::RequestFrame();
    }

private:
    double _startTime = 0;
};
