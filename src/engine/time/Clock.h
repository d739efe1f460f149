#pragma once

#include "engine/core/Callback.h"

#include <QDateTime>

#include <cstdint>
#include <utility>

/// Scaled time follows `Clock::TimeScale` and can stand still; real time always runs.
enum class TimeBase { Scaled, Real };

/// A call that waits on the clock. Dropping the handle does not cancel it.
class TimerHandle {
public:
    TimerHandle() = default;

    bool IsPending() const;
    void Cancel();

private:
    friend class FrameLoop;
    using Key = std::pair<double, std::uint64_t>; ///< Deadline, then order of request.

    TimerHandle(TimeBase base, Key key) : _base(base), _key(key) {}

    TimeBase _base = TimeBase::Scaled;
    Key _key;
};

/// The frame clock: the only source of time for game code. Times are seconds and hold still within a frame.
class Clock {
public:
    /// Scaled time since the start.
    static double Time();
    /// Real time since the start.
    static double RealTime();
    static double Time(TimeBase base);
    /// The length of the current frame.
    static float DeltaTime();
    static float RealDeltaTime();
    static std::uint64_t FrameCount();
    /// The local wall date; a virtual clock moves it along.
    static QDateTime Now();

    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Limits the frame rate, which is never above 60.
    static void SetTargetFrameRate(int framesPerSecond);

    /// When the work in hand came due: `Time`, or up to one frame earlier inside the completion of a tween and in a
    /// routine that a tween or a wait has just woken. Tweens and waits count from it, so that a sequence of them keeps
    /// its total time instead of losing the rest of a frame at every step.
    static double Moment(TimeBase base = TimeBase::Scaled);

    /// While it lives, `Moment` is `due`, as far as that lies within the current frame.
    class Backdate {
    public:
        Backdate(TimeBase base, double due);
        ~Backdate();
        Backdate(const Backdate&) = delete;
        Backdate& operator=(const Backdate&) = delete;

    private:
        double _previous;
    };

    /// Calls back once the time is up, and never before the next frame. The time counts from `Moment`.
    static TimerHandle After(double seconds, Callback<> callback, TimeBase base = TimeBase::Scaled);
    /// Calls back once that much real time is up, without waking the frames if nothing else is due: for a check that
    /// seldom finds anything to do. What it changes on the screen asks for a frame itself.
    static TimerHandle Poll(double seconds, Callback<> callback);
    /// Calls back when the current frame ends, or the next one if none is running.
    static void AtEndOfFrame(Callback<> callback);

    /// Held while waiting for the world outside the process. A virtual clock then runs no faster than true time,
    /// so that a time limit does not overtake the reply that it guards.
    class OutsideWait {
    public:
        OutsideWait() { ++_count; }
        OutsideWait(const OutsideWait&) { ++_count; }
        OutsideWait& operator=(const OutsideWait&) = default;
        ~OutsideWait() { --_count; }

        static bool Any() { return _count > 0; }

    private:
        static inline int _count = 0;
    };
};
