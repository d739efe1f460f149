#include "foundation/timing/KeyedCalls.h"

Routine KeyedCalls::CallAfter(Callback<> call, double seconds, TimeBase base) {
    co_await Seconds(seconds, base);
    call();
}

void KeyedCalls::Request(const QString& key, SceneComponent* owner, Callback<> call, double seconds, TimeBase base) {
    // A key is taken only while its call can still happen, so a stopped routine or a lost receiver frees it.
    _routines.removeIf([](const auto& entry) { return !entry.value().routine.IsRunning() || !entry.value().call; });
    if (!_routines.contains(key))
        _routines.insert(key, {owner->StartRoutine(CallAfter(call, seconds, base)), call});
}

void KeyedCalls::Cancel(const QString& key) {
    _routines.take(key).routine.Stop();
}
