/*
 * Moves the engine's clock frame by frame while Qt events are delivered. The waiting functions all
 * end in RunOneFrame, which steps a virtual clock itself or else waits for the real loop to finish
 * a frame.
 */
#include "support/inspection/Time.h"

#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace {

void DeliverEvents() {
    QCoreApplication::processEvents();
    // processEvents() alone leaves out objects given to deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RunOneFrame() {
    FrameLoop& loop = *FrameLoop::Current();
    if (loop.IsVirtual()) {
        // While something outside is awaited, a virtual frame takes up to 17 real milliseconds,
        // but it ends early once nothing is.
        for (const QDeadlineTimer frame(17); Clock::OutsideWait::Any() && !frame.hasExpired(); DeliverEvents())
            QThread::usleep(500);
        loop.Step();
    } else {
        QEventLoop events;
        QObject::connect(&loop, &FrameLoop::finished, &events, &QEventLoop::quit);
        FrameLoop::RequestFrame();
        events.exec();
    }
    DeliverEvents();
}

bool HasPassed(double time) {
    return Clock::RealTime() + 1e-6 >= time;
}

} // namespace

void Advance(double seconds) {
    const double end = Clock::RealTime() + seconds;
    // Runs the frame before the test, so Advance(0) still gives one frame.
    do
        RunOneFrame();
    while (!HasPassed(end));
}

bool AdvanceUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Clock::RealTime() + seconds;
    while (!condition()) {
        if (HasPassed(end))
            return false;
        RunOneFrame();
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Held for the whole call, so each virtual frame keeps to true time.
    const Clock::OutsideWait wait;
    return AdvanceUntil(condition, seconds);
}
