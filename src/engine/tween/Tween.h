#pragma once

#include "engine/time/Routine.h"

#include <QEasingCurve>

#include <functional>
#include <memory>

class FrameLoop;
struct TweenState;

/// A running motion, made by `Tweens`. It begins in the next frame, runs in scaled time with an OutQuad ease unless
/// told otherwise, and ends with its target. Dropping the handle does not stop it. A routine can `co_await` it.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int endless = -1;

    /// Sets the target for an eased progress.
    using Step = std::function<void(double progress)>;
    /// Reads the target's starting values when the motion begins.
    using Begin = std::function<Step()>;

    Tween() = default;
    Tween(QObject* target, double seconds, Begin begin);

    Tween SetEase(const QEasingCurve& ease) const;
    Tween SetDelay(double seconds) const;
    /// Plays `count` times in all.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween InRealTime() const;
    Tween OnUpdate(Callback<> callback) const;
    /// Called exactly once when the motion ends, unless it is killed.
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;

    Until operator co_await() const;

private:
    friend class Tweens;

    /// Kills or completes every tween whose target matches.
    static void StopWhere(const std::function<bool(const QObject*)>& matches, bool complete);
    static void AdvanceAll();

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};
