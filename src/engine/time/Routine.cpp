/*
 * Steps coroutines through their waits on the frame clock. `RoutineHandle::Start` creates a run,
 * which resumes the root routine; a wait's `await_suspend` finds the run through the promise and
 * has it set a timer, whose callback resumes the waiting routine. An awaited routine inherits the
 * run pointer and hands control back to its caller when it finishes. The run ends when the root is
 * done, the owner is destroyed or `Stop` is called.
 */
#include "engine/time/Routine.h"

/// Drives one started routine, and the routines that it awaits, from wait to wait.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(const QObject* owner, Routine routine) : _owner(owner), _root(std::move(routine)) {}

    void Start() {
        _root._handle.promise().run = this;
        // The connection's copy of the pointer is what keeps the run alive.
        _ownerGone = QObject::connect(_owner, &QObject::destroyed, [self = shared_from_this()] { self->Stop(); });
        Resume(_root._handle);
    }

    bool IsRunning() const { return !_stopped; }

    void Stop() {
        // Disconnecting destroys the connection's reference, which may be the last one, so without
        // this copy the run could vanish in mid-call.
        const auto keepAlive = shared_from_this();
        _stopped = true;
        _timer.Cancel();
        QObject::disconnect(std::exchange(_ownerGone, {}));
    }

    // Timers run on through a pause; only the resumption is withheld. Unpausing passes it through
    // a new timer, so the routine goes on in a frame and not inside this call.
    void SetPaused(bool paused) {
        _paused = paused;
        if (!paused && _held)
            ResumeAfter(std::exchange(_held, {}), 0, TimeBase::Real);
    }

    void ResumeAfter(Routine::Handle waiting, double seconds, TimeBase base) {
        if (seconds <= 0) { // Only the next frame is awaited; there is no time to make up.
            Schedule(0, base, [this, waiting] { Resume(waiting); });
            return;
        }
        // A wait of 0.5 s from 1.0 is due at 1.5. If a frame 0.016 long comes at 1.51, the routine
        // resumes with `Moment` at 1.5, and a further wait of 0.5 s ends at 2.0, not 2.01.
        const double due = Clock::Moment(base) + seconds;
        Schedule(seconds, base, [this, waiting, base, due] {
            const Clock::Backdate late(base, due);
            Resume(waiting);
        });
    }

    // `condition` must outlive the wait, as a temporary in the `co_await` expression does. Each
    // test that does not hold sets a new timer for the next frame.
    void ResumeWhen(Routine::Handle waiting, const Until* condition) {
        Schedule(0, TimeBase::Real, [this, waiting, condition] {
            bool holds = false;
            if (!Guarded([&] { holds = condition->await_ready(); })) {
                Stop();
            } else if (holds && condition->_dueAt) {
                const Clock::Backdate late(condition->_base, condition->_dueAt());
                Resume(waiting);
            } else if (holds) {
                Resume(waiting);
            } else {
                ResumeWhen(waiting, condition);
            }
        });
    }

private:
    template <class Step>
    void Schedule(double seconds, TimeBase base, Step step) {
        if (!_stopped)
            _timer = Clock::After(seconds, {_owner.data(), [self = shared_from_this(), step] { step(); }}, base);
    }

    void Resume(Routine::Handle waiting) {
        if (_stopped)
            return;
        if (_paused) {
            _held = waiting;
            return;
        }
        waiting.resume();
        // Only the root counts, since a finished inner routine goes back to its caller. A failure
        // that no caller caught is rethrown inside `Guarded`.
        if (_root._handle.done()) {
            Stop();
            Guarded([this] { _root.await_resume(); });
        }
    }

    QPointer<const QObject> _owner;
    Routine _root;
    TimerHandle _timer;
    QMetaObject::Connection _ownerGone;
    Routine::Handle _held; ///< Came due while paused.
    bool _paused = false;
    bool _stopped = false;
};

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

// Returning the handle starts the awaited routine at once, with no frame in between.
Routine::Handle Routine::await_suspend(Handle caller) const {
    _handle.promise().run = caller.promise().run;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().failure)
        std::rethrow_exception(_handle.promise().failure);
}

RoutineHandle RoutineHandle::Start(const QObject* owner, Routine routine) {
    RoutineHandle handle;
    if (owner) {
        const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
        handle._run = run;
        run->Start();
    }
    return handle;
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock())
        run->Stop();
}

void RoutineHandle::SetPaused(bool paused) {
    if (const auto run = _run.lock())
        run->SetPaused(paused);
}

void Seconds::await_suspend(Routine::Handle routine) const {
    routine.promise().run->ResumeAfter(routine, _seconds, _base);
}

void Until::await_suspend(Routine::Handle routine) const {
    routine.promise().run->ResumeWhen(routine, this);
}
