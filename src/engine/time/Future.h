#pragma once

#include "engine/core/Callback.h"
#include "engine/time/Routine.h"

#include <optional>
#include <vector>

/// A result that arrives later and that routines can `co_await`. Copies share the result.
template <class T>
class Future {
public:
    static Future Resolved(T result) {
        const Future future;
        future.Resolve(std::move(result));
        return future;
    }

    /// The first result stands; later ones are ignored.
    void Resolve(T result) const {
        if (IsReady())
            return;
        const auto state = _state; // A callback may destroy this copy.
        state->result.emplace(std::move(result));
        for (const auto& callback : std::exchange(state->waiting, {}))
            callback(*state->result);
    }

    bool IsReady() const { return _state->result.has_value(); }
    const T& Result() const { return _state->result.value(); }

    /// Calls back with the result: at once if it is there already.
    void Then(Callback<T> callback) const {
        if (IsReady())
            callback(Result());
        else
            _state->waiting.push_back(std::move(callback));
    }

    auto operator co_await() const {
        struct Awaiter : Until {
            explicit Awaiter(const Future& awaited)
                : Until([state = awaited._state.get()] { return state->result.has_value(); }), future(awaited) {}
            T await_resume() const { return future.Result(); }

            Future future;
        };
        return Awaiter(*this);
    }

private:
    struct State {
        std::optional<T> result;
        std::vector<Callback<T>> waiting;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};
