#pragma once

#include "engine/time/Clock.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

class RoutineRun;

/// A sequence of steps spread over frames: a coroutine that may `co_await` Seconds, RealSeconds, NextFrame, Until,
/// a Tween, a Future or another Routine. It does nothing until it is started or awaited.
///
/// Write routines as named functions that take their parameters by value: a lambda's captures and anything passed by
/// reference are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Runs `routine` up to its first wait. It ends with `owner`. Components use `SceneComponent::StartRoutine`.
    static RoutineHandle Start(const QObject* owner, Routine routine);

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();
    /// A paused routine keeps its place: it takes no step until it is unpaused.
    void SetPaused(bool paused);

private:
    std::weak_ptr<RoutineRun> _run;
};

/// Waits for scaled time, and at least until the next frame.
class Seconds {
public:
    explicit Seconds(double seconds, TimeBase base = TimeBase::Scaled) : _seconds(seconds), _base(base) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    double _seconds;
    TimeBase _base;
};

inline Seconds RealSeconds(double seconds) {
    return Seconds(seconds, TimeBase::Real);
}

inline Seconds NextFrame() {
    return RealSeconds(0);
}

/// Waits until the condition holds, testing it at once and then in every frame.
class Until {
public:
    template <std::predicate Condition>
    explicit Until(Condition&& condition) : _condition(std::forward<Condition>(condition)) {
        // GCC 12 destroys the captures of a lambda written inside a co_await expression twice.
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "Capture by reference, or give the lambda a name first");
    }

    /// When the condition has come to hold, `dueAt` tells since when, so that the routine goes on from that moment.
    Until& Since(TimeBase base, std::function<double()> dueAt) {
        _base = base;
        _dueAt = std::move(dueAt);
        return *this;
    }

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    friend class RoutineRun;

    std::function<bool()> _condition;
    TimeBase _base = TimeBase::Scaled;
    std::function<double()> _dueAt;
};
