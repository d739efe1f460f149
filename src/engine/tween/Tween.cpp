/*
 * Plays tweens on the frame clock. The list `tweens` owns the states and `Tween` handles point to
 * them weakly, so setters on an ended tween change nothing. `AdvanceAll` moves the active tweens
 * on, drops the ended ones and requests another frame while some remain. `TweenState::Advance`
 * turns elapsed time into a round and a progress, which `Show` eases and applies.
 */
#include "engine/tween/Tween.h"

#include "engine/time/FrameLoop.h"

#include <cmath>
#include <limits>

/// What a Tween handle points to.
struct TweenState {
    QPointer<QObject> target;
    double duration = 0;
    Tween::Begin begin;
    Tween::Step step;
    QEasingCurve ease = QEasingCurve::OutQuad;
    double delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    TimeBase base = TimeBase::Scaled;
    double startTime = Clock::Moment();
    std::uint64_t startFrame = Clock::FrameCount();
    Callback<> onUpdate;
    Callback<> onComplete;
    bool ended = false;
    double completedAt = std::numeric_limits<double>::quiet_NaN(); ///< When it reached its end; NaN until then.

    bool IsActive() const { return !ended && target; }

    void Advance() {
        const double elapsed = Clock::Time(base) - startTime - delay;
        if (startFrame == Clock::FrameCount() || elapsed < 0)
            return;
        constexpr double tolerance = 1e-6;
        // With start 1.0, delay 0.1, duration 0.3 and two loops, the end lies at 1.7; a frame at
        // 1.708 completes the tween and backdates what follows to 1.7. A duration of zero or less
        // ends here whatever the loops, which also keeps zero out of the division below.
        if (duration <= 0 || (loops != Tween::endless && elapsed + tolerance >= duration * loops)) {
            // It ended between frames; what follows it counts from then.
            const Clock::Backdate late(base, startTime + delay + std::max(duration, 0.0) * std::max(loops, 1));
            Complete();
            return;
        }
        const double rounds = elapsed / duration;
        // At 0.375 s into a duration of 0.3, this is round 1 at 0.25, which a `Yoyo` loop plays
        // backwards as 0.75.
        Show(static_cast<long long>(rounds), rounds - std::floor(rounds));
    }

    void Complete() {
        // Set before the callbacks run, so that killing or completing the tween from within one
        // does nothing.
        ended = true;
        completedAt = Clock::Moment(base);
        Show(std::max(loops, 1) - 1, 1);
        onComplete();
    }

    void Show(long long round, double progress) {
        const bool backwards = loop == Tween::Loop::Yoyo && round % 2 == 1;
        ended |= !Guarded([&] {
            // `begin` is put off until something is first shown, normally after the delay; a tween
            // killed before then never calls it.
            if (!step)
                step = begin();
            step(ease.valueForProgress(backwards ? 1 - progress : progress));
        });
        onUpdate();
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

} // namespace

Tween::Tween(QObject* target, double seconds, Begin begin) {
    if (!target)
        return;
    tweens.push_back(std::make_shared<TweenState>(TweenState{target, seconds, std::move(begin)}));
    _state = tweens.back();
    FrameLoop::RequestFrame();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock(); state && state->IsActive())
        change(*state);
    return *this;
}

Tween Tween::SetEase(const QEasingCurve& ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(double seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenState& state) {
        state.loops = count < 0 ? endless : std::max(count, 1);
        state.loop = loop;
    });
}

Tween Tween::InRealTime() const {
    return With([](TweenState& state) {
        state.base = TimeBase::Real;
        // The two clocks differ: with scaled time at 5 and real time at 8, the old start would
        // make a new tween 3 s old.
        state.startTime = Clock::Moment(TimeBase::Real);
    });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    With([](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

Until Tween::operator co_await() const {
    const auto isOver = [tween = *this] { return !tween.IsActive(); };
    Until wait(isOver);
    // A killed tween leaves `completedAt` NaN, which `SetLateness` takes as no lateness.
    if (const std::shared_ptr<TweenState> state = _state.lock()) {
        // Held here, since the list of tweens lets go of one as soon as it ends.
        wait.Since(state->base, [state] { return state->completedAt; });
    }
    return wait;
}

void Tween::StopWhere(const std::function<bool(const QObject*)>& matches, bool complete) {
    for (const auto& state : std::vector(tweens)) { // A copy: a completion may start or stop tweens.
        if (!state->IsActive() || !matches(state->target))
            continue;
        if (complete)
            state->Complete();
        else
            state->ended = true;
    }
}

void Tween::AdvanceAll() {
    for (const auto& state : std::vector(tweens)) {
        // Tested for each in turn, since an earlier tween's callback may have ended this one.
        if (state->IsActive())
            state->Advance();
    }
    std::erase_if(tweens, [](const auto& state) { return !state->IsActive(); });
    if (!tweens.empty())
        FrameLoop::RequestFrame();
}
