/*
 * Gives static access to the current `FrameLoop`, which holds the times, the timers and the
 * settings. Reading the time, the frame or the scale, changing the scale or the rate, and making a
 * `Backdate` need a live loop. Timer handles and requests for calls look for one first and do
 * without.
 */
#include "engine/time/Clock.h"

#include "engine/time/FrameLoop.h"

bool TimerHandle::IsPending() const {
    const FrameLoop* loop = FrameLoop::Current();
    return loop && loop->IsPending(*this);
}

void TimerHandle::Cancel() {
    if (FrameLoop* loop = FrameLoop::Current())
        loop->Cancel(*this);
}

double Clock::Time() {
    return Time(TimeBase::Scaled);
}

double Clock::RealTime() {
    return Time(TimeBase::Real);
}

double Clock::Time(TimeBase base) {
    return FrameLoop::Current()->Time(base);
}

double Clock::Moment(TimeBase base) {
    return FrameLoop::Current()->Moment(base);
}

// The earlier lateness is kept and put back, so nested instances must end in reverse order. At
// scale 1 and time 2.000, in a frame 0.016 long, a `due` of 1.990 makes `Moment` 1.990, while
// 1.500 is held to 1.984.
Clock::Backdate::Backdate(TimeBase base, double due) : _previous(FrameLoop::Current()->SetLateness(base, due)) {}

Clock::Backdate::~Backdate() {
    if (FrameLoop* loop = FrameLoop::Current())
        loop->RestoreLateness(_previous);
}

// Uses the scale at the moment of the call, so a change within the frame shows at once.
float Clock::DeltaTime() {
    return RealDeltaTime() * TimeScale();
}

float Clock::RealDeltaTime() {
    return static_cast<float>(FrameLoop::Current()->FrameLength());
}

std::uint64_t Clock::FrameCount() {
    return FrameLoop::Current()->FrameCount();
}

QDateTime Clock::Now() {
    return FrameLoop::Current()->WallDate();
}

float Clock::TimeScale() {
    return FrameLoop::Current()->TimeScale();
}

void Clock::SetTimeScale(float scale) {
    FrameLoop::Current()->SetTimeScale(scale);
}

void Clock::SetTargetFrameRate(int framesPerSecond) {
    FrameLoop::Current()->SetFrameRate(framesPerSecond);
}

// Destructors may still ask for a call after the engine has gone; such a request is dropped.

TimerHandle Clock::After(double seconds, Callback<> callback, TimeBase base) {
    FrameLoop* loop = FrameLoop::Current();
    return loop ? loop->Schedule(seconds, std::move(callback), base) : TimerHandle();
}

TimerHandle Clock::Poll(double seconds, Callback<> callback) {
    FrameLoop* loop = FrameLoop::Current();
    return loop ? loop->ScheduleQuiet(seconds, std::move(callback)) : TimerHandle();
}

void Clock::AtEndOfFrame(Callback<> callback) {
    if (FrameLoop* loop = FrameLoop::Current())
        loop->AtEndOfFrame(std::move(callback));
}
