#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int maxFrameRate = 60;
constexpr double longestSleep = 3600; // A deadline may lie further off than a QTimer can count.
constexpr double tolerance = 1e-6;    // Thirty frames of 1/60 s must reach a deadline of 0.5f.

} // namespace

FrameLoop::FrameLoop(ClockMode mode) : _mode(mode), _previous(_current) {
    _current = this;
    _trueTime.start();
    _wakeUp.setSingleShot(true);
    _wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&_wakeUp, &QTimer::timeout, this, [this] {
        CatchUp();
        if (RunQuietCalls())
            return;
        _earliestFrame =
            std::max(_earliestFrame, _time[Index(TimeBase::Real)] / _mode.speed - _frameInterval / 2) + _frameInterval;
        RunFrame();
    });
}

FrameLoop::~FrameLoop() {
    _current = _previous;
}

void FrameLoop::RequestFrame() {
    if (!_current || _current->_frameRequested)
        return;
    _current->_frameRequested = true;
    _current->PlanNextFrame();
}

void FrameLoop::Step() {
    Q_ASSERT(_mode.isVirtual && !_inFrame);
    Advance(_frameInterval);
    RunFrame();
}

double FrameLoop::Time(TimeBase base) {
    CatchUp();
    return _time[Index(base)];
}

double FrameLoop::Moment(TimeBase base) {
    return Time(base) - _lateness * (base == TimeBase::Scaled ? _timeScale : 1);
}

double FrameLoop::SetLateness(TimeBase base, double due) {
    const double previous = _lateness;
    double late = Time(base) - due;
    if (base == TimeBase::Scaled)
        late = _timeScale > 0 ? late / _timeScale : 0;
    // Outside a frame nothing is late; a deadline further back than the frame was missed, not merely rounded up.
    _lateness = _inFrame && std::isfinite(late) ? std::clamp(late, 0.0, _frameLength) : 0;
    return previous;
}

QDateTime FrameLoop::WallDate() const {
    if (!_mode.isVirtual)
        return QDateTime::currentDateTime();
    return _startDate.addMSecs(std::llround(_time[Index(TimeBase::Real)] * 1000));
}

void FrameLoop::SetTimeScale(float scale) {
    CatchUp();
    _timeScale = std::max(scale, 0.f);
    PlanNextFrame();
}

void FrameLoop::SetFrameRate(int framesPerSecond) {
    _frameInterval = 1.0 / std::clamp(framesPerSecond, 1, maxFrameRate);
}

TimerHandle FrameLoop::Schedule(double seconds, Callback<> callback, TimeBase base) {
    const double delay = seconds > 0 ? seconds : 0; // Also rules out NaN, which would break the ordering.
    const TimerHandle::Key key{Moment(base) + delay, ++_timersIssued};
    _timers[Index(base)].emplace(key, std::move(callback));
    PlanNextFrame();
    return {base, key};
}

TimerHandle FrameLoop::ScheduleQuiet(double seconds, Callback<> callback) {
    const TimerHandle timer = Schedule(seconds, std::move(callback), TimeBase::Real);
    _quiet.insert(timer._key.second);
    return timer;
}

bool FrameLoop::RunQuietCalls() {
    if (_frameRequested || !_endOfFrameCalls.empty())
        return false;
    const std::vector<TimerHandle> due = DueTimers();
    if (due.empty() || !std::ranges::all_of(due, [this](const TimerHandle& timer) { return IsQuiet(timer); }))
        return false;
    for (const TimerHandle& timer : due) {
        _quiet.erase(timer._key.second);
        if (const auto entry = _timers[Index(timer._base)].extract(timer._key)) {
            ++_quietCallCount;
            entry.mapped()();
        }
    }
    _slept = true; // The last frame lies back before the calls.
    PlanNextFrame();
    return true;
}

bool FrameLoop::IsPending(const TimerHandle& timer) const {
    return _timers[Index(timer._base)].contains(timer._key);
}

void FrameLoop::Cancel(const TimerHandle& timer) {
    // Extracted first, since destroying the callback may cancel further timers.
    _quiet.erase(timer._key.second);
    _timers[Index(timer._base)].extract(timer._key);
}

void FrameLoop::AtEndOfFrame(Callback<> callback) {
    _endOfFrameCalls.push_back(std::move(callback));
    if (!_inFrame)
        RequestFrame();
}

void FrameLoop::RunEndOfFrameCalls() {
    while (!_endOfFrameCalls.empty()) {
        const Callback<> call = std::move(_endOfFrameCalls.front());
        _endOfFrameCalls.pop_front();
        call();
    }
}

void FrameLoop::Advance(double realSeconds) {
    _time[Index(TimeBase::Real)] += realSeconds;
    _time[Index(TimeBase::Scaled)] += realSeconds * _timeScale;
}

// The loop may have slept for minutes, so between frames the time is read afresh.
void FrameLoop::CatchUp() {
    if (!_mode.isVirtual && !_inFrame)
        Advance(static_cast<double>(_trueTime.nsecsElapsed()) * 1e-9 * _mode.speed - _time[Index(TimeBase::Real)]);
}

void FrameLoop::RunFrame() {
    const double now = _time[Index(TimeBase::Real)];
    _frameLength = _slept ? _frameInterval * _mode.speed : now - _lastFrameTime;
    _lastFrameTime = now;
    ++_frameCount;
    const std::vector<TimerHandle> due = DueTimers();
    const auto quiet = std::ranges::count_if(due, [this](const TimerHandle& timer) { return IsQuiet(timer); });
    _wantedFrameCount += _frameRequested || std::ssize(due) > quiet;
    _quietCallCount += quiet;
    _requestedFrameCount += _frameRequested;
    // Whatever animates or updates asks for every frame, so a wake that nobody asked for finds the phases with nothing
    // to do: the due calls run, and the phases after them only if the calls ask for a frame. A phone at rest wakes
    // that way for a timed call without going through every hook.
    const bool onlyDueCalls = !_frameRequested && !_mode.isVirtual;
    _inFrame = true;
    _frameRequested = false;
    _lateness = 0;

    emit starting();
    if (!onlyDueCalls) {
        emit updating();
        emit animating();
    }
    for (const TimerHandle& timer : due) {
        _quiet.erase(timer._key.second);
        if (const auto entry = _timers[Index(timer._base)].extract(timer._key))
            entry.mapped()();
    }
    const bool whole = !onlyDueCalls || _frameRequested || !_endOfFrameCalls.empty();
    if (whole) {
        emit lateUpdating();
        RunEndOfFrameCalls();
    }

    _inFrame = false;
    _lateness = 0;
    _slept = !_frameRequested && SecondsToNextDeadline() > _frameInterval;
    if (whole)
        emit finished();
    PlanNextFrame();
}

std::vector<TimerHandle> FrameLoop::DueTimers() const {
    std::vector<TimerHandle> due;
    for (const TimeBase base : {TimeBase::Scaled, TimeBase::Real}) {
        for (const auto& [key, callback] : _timers[Index(base)]) {
            if (key.first > _time[Index(base)] + tolerance)
                break;
            due.push_back({base, key});
        }
    }
    return due;
}

double FrameLoop::SecondsToNextDeadline() const {
    double seconds = longestSleep;
    for (const TimeBase base : {TimeBase::Scaled, TimeBase::Real}) {
        const Timers& timers = _timers[Index(base)];
        if (timers.empty())
            continue;
        const double left = timers.begin()->first.first - _time[Index(base)];
        const double rate = _mode.speed * (base == TimeBase::Scaled ? _timeScale : 1);
        if (left <= tolerance)
            return 0;
        if (rate > 0)
            seconds = std::min(seconds, left / rate);
    }
    return seconds;
}

void FrameLoop::PlanNextFrame() {
    if (_mode.isVirtual || _inFrame)
        return;
    CatchUp();
    const double untilAllowed = _earliestFrame - _time[Index(TimeBase::Real)] / _mode.speed;
    const double untilWanted = _frameRequested ? 0 : SecondsToNextDeadline();
    _wakeUp.start(static_cast<int>(std::ceil(std::max(untilAllowed, untilWanted) * 1000)));
}
