#pragma once

#include "foundation/timing/TimeoutBool.h"
#include "services/login/agents/ILoginAgent.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// An operation that runs once however many ask for it meanwhile; its outcome answers them all.
template <class Result>
class SharedAttempt {
public:
    /// Adds a caller. True when no attempt is under way, so that this caller has to start it.
    [[nodiscard]] bool Join(Callback<Result> onSuccess, ErrorCallback onFailure) {
        _callers.push_back({std::move(onSuccess), std::move(onFailure)});
        const bool wasIdle = !_busy.GetVal();
        _busy.SetValue(true, busyTimeLimit);
        return wasIdle;
    }

    /// The callbacks through which the operation ends the attempt.
    Callback<Result> OnSuccess() {
        return {&_busy, [this](const Result& result) {
                    for (const Caller& caller : End())
                        caller.onSuccess(result);
                }};
    }
    ErrorCallback OnFailure() {
        return {&_busy, [this](const RequestError& error) {
                    for (const Caller& caller : End())
                        caller.onFailure(error);
                }};
    }

    /// Lets the next caller start anew.
    void ClearBusyFlag() { _busy.ResetValue(); }

private:
    struct Caller {
        Callback<Result> onSuccess;
        ErrorCallback onFailure;
    };

    std::vector<Caller> End() {
        ClearBusyFlag();
        return std::exchange(_callers, {});
    }

    std::vector<Caller> _callers;
    TimeoutBool _busy;
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
