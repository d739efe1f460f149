/*
 * Runs delayed calls as routines of the caller's own component. Named waits share one table for
 * the whole app, under a key made from owner and method, so a cancel must pass the same pair as
 * its wait. The other calls start their routine directly and leave the table alone. A null owner
 * makes each request do nothing.
 */
#include "foundation/timing/GameWait.h"

#include "foundation/timing/KeyedCalls.h"

#include <typeinfo>

namespace {

KeyedCalls routines;

// The owner must not be null, which the callers check first. Two components of one class on the
// same item share a key. An empty method shares the slot of the name "default".
QString Key(const SceneComponent* owner, const QString& method) {
    const QString name = method.isEmpty() ? QStringLiteral("default") : method;
    return typeid(*owner).name() + QString::number(reinterpret_cast<quintptr>(owner->Item())) + name;
}

Callback<> OnOwner(SceneComponent* owner, GameWait::Call call) {
    return {owner, [owner, call = std::move(call)] {
                // Tested when the delay ends, not when the call is requested.
                if (owner->IsDestroyed())
                    Log::Info("behaviour already destroyed cant call method");
                else if (call)
                    call();
            }};
}

Routine CallRepeatedly(Callback<> call, double initialCallTime, double inBetweenTime, int repeatCount) {
    if (initialCallTime > 0)
        co_await Seconds(initialCallTime);
    call();
    // With no initial delay, a gap of 1 and a count of 2, calls come at about 0, 1 and 2 seconds.
    // A count of 0 or less leaves just the first.
    for (; repeatCount > 0; --repeatCount) {
        co_await Seconds(inBetweenTime);
        call();
    }
}

} // namespace

void GameWait::Wait(SceneComponent* owner, const QString& method, Call call, double seconds) {
    if (owner)
        routines.Request(Key(owner, method), owner, OnOwner(owner, std::move(call)), seconds, TimeBase::Scaled);
}

void GameWait::CancleWait(SceneComponent* owner, const QString& method) {
    if (owner)
        routines.Cancel(Key(owner, method));
}

void GameWait::SimpleWait(SceneComponent* owner, Call call, double seconds) {
    if (owner)
        owner->StartRoutine(KeyedCalls::CallAfter(OnOwner(owner, std::move(call)), seconds, TimeBase::Scaled));
}

RoutineHandle GameWait::Repeat(SceneComponent* owner, Call call, double initialCallTime, double inBetweenTime,
                               int repeatCount) {
    if (!owner)
        return {};
    return owner->StartRoutine(
        CallRepeatedly(OnOwner(owner, std::move(call)), initialCallTime, inBetweenTime, repeatCount));
}
