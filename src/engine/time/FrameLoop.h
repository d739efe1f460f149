#pragma once

#include "engine/time/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <deque>
#include <map>
#include <set>
#include <vector>

/// How the clock advances.
struct ClockMode {
    bool isVirtual = false; ///< Time moves only by `FrameLoop::Step`.
    double speed = 1;       ///< Otherwise: clock seconds per true second.
};

/// Runs the frames behind `Clock`. It sleeps until the next deadline unless someone asks for a frame.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    /// The current loop while it lives.
    explicit FrameLoop(ClockMode mode);
    ~FrameLoop() override;

    static FrameLoop* Current() { return _current; }

    /// Asks for one more frame. Whoever animates asks again in each frame.
    static void RequestFrame();

    bool IsVirtual() const { return _mode.isVirtual; }
    /// Advances a virtual clock by one frame.
    void Step();

    double Time(TimeBase base);
    /// `Time`, less the lateness of the work in hand.
    double Moment(TimeBase base);
    /// Makes the work in hand count as due at `due`, within the current frame; returns the lateness before.
    double SetLateness(TimeBase base, double due);
    void RestoreLateness(double lateness) { _lateness = lateness; }
    double FrameLength() const { return _frameLength; }
    std::uint64_t FrameCount() const { return _frameCount; }
    /// Frames that a due timer or a request called for. A true clock runs no others; a virtual one steps them all.
    std::uint64_t WantedFrameCount() const { return _wantedFrameCount; }
    /// Of those, the frames that someone asked for, rather than only a timer.
    std::uint64_t RequestedFrameCount() const { return _requestedFrameCount; }
    /// Calls of `ScheduleQuiet` that have run; they count as wanted frames only beside other work.
    std::uint64_t QuietCallCount() const { return _quietCallCount; }
    QDateTime WallDate() const;
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    void SetFrameRate(int framesPerSecond);

    TimerHandle Schedule(double seconds, Callback<> callback, TimeBase base);
    /// A call on real time that needs no frame: on a true clock, when nothing else is due with it, it runs between
    /// frames, with no phase of a frame around it. Whatever it changes on the screen asks for a frame itself.
    TimerHandle ScheduleQuiet(double seconds, Callback<> callback);
    bool IsPending(const TimerHandle& timer) const;
    void Cancel(const TimerHandle& timer);
    void AtEndOfFrame(Callback<> callback);
    void RunEndOfFrameCalls();

signals:
    // The phases of a frame, in order. Due timers run after `animating`, end-of-frame calls after `lateUpdating`.
    // On a true clock, a frame that only timers called for skips `updating` and `animating`, and the phases after the
    // timers as well unless they ask for a frame or an end-of-frame call.
    void starting();
    void updating();
    void animating();
    void lateUpdating();
    void finished();

private:
    using Timers = std::map<TimerHandle::Key, Callback<>>;

    static std::size_t Index(TimeBase base) { return static_cast<std::size_t>(base); }

    void Advance(double realSeconds);
    void CatchUp();
    void RunFrame();
    std::vector<TimerHandle> DueTimers() const;
    double SecondsToNextDeadline() const;
    void PlanNextFrame();
    bool IsQuiet(const TimerHandle& timer) const { return _quiet.contains(timer._key.second); }
    /// Runs the due calls outside a frame, if all of them are quiet and nobody asked for a frame.
    bool RunQuietCalls();

    static inline FrameLoop* _current = nullptr;

    const ClockMode _mode;
    FrameLoop* const _previous; ///< Current again when this one ends.
    const QDateTime _startDate = QDateTime::currentDateTime();
    QElapsedTimer _trueTime;
    QTimer _wakeUp;

    std::array<double, 2> _time{};
    std::array<Timers, 2> _timers;
    std::set<std::uint64_t> _quiet; ///< Of the pending timers, by their order of request.
    std::deque<Callback<>> _endOfFrameCalls;
    std::uint64_t _timersIssued = 0;

    float _timeScale = 1;
    double _frameInterval = 1.0 / 60;
    double _frameLength = 0;
    double _lateness = 0; ///< In real seconds, of the work in hand.
    double _lastFrameTime = 0;
    double _earliestFrame = 0; ///< In true seconds.
    std::uint64_t _frameCount = 0;
    std::uint64_t _wantedFrameCount = 0;
    std::uint64_t _requestedFrameCount = 0;
    std::uint64_t _quietCallCount = 0;
    bool _inFrame = false;
    bool _frameRequested = false;
    bool _slept = true;
};
