#pragma once

#include "engine/time/Routine.h"

#include <optional>

/// A result that arrives later and that routines can `co_await`. Copies share the result.
template <class T>
class Future {
public:
    /// The first result stands; later ones are ignored.
    void Resolve(T result) const {
        if (!IsReady())
            _result->emplace(std::move(result));
    }

    bool IsReady() const { return _result->has_value(); }
    const T& Result() const { return _result->value(); }

    auto operator co_await() const {
        struct Awaiter : Until {
            explicit Awaiter(const Future& awaited)
                : Until([result = awaited._result.get()] { return result->has_value(); }), future(awaited) {}
            T await_resume() const { return future.Result(); }

            Future future;
        };
        return Awaiter(*this);
    }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};
