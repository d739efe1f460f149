/*
 * Frees memory when the engine reports a shortage, with game time stopped meanwhile.
 */
#include "foundation/objects/MemoryManagement.h"

#include "engine/Engine.h"

void MemoryManagement::OnStart() {
    connect(Engine::Instance(), &Engine::lowMemory, this, [this] {
        // Warnings during a release are ignored; an overlapping run would read the time scale as 0
        // and restore that.
        if (!_lowMemRoutine.IsRunning())
            _lowMemRoutine = RoutineHandle::Start(this, ReleaseUnusedAssets());
    });
}

Routine MemoryManagement::ReleaseUnusedAssets() {
    const float earlierScale = Clock::TimeScale();
    // The guard restores the scale also when the routine is destroyed while it waits for the
    // frame.
    const auto resume = qScopeGuard([earlierScale] { Clock::SetTimeScale(earlierScale); });
    Clock::SetTimeScale(0);
    Engine::Instance()->Qml().collectGarbage();
    co_await NextFrame(); // What was collected is deleted in between.
    Engine::Instance()->Window().releaseResources();
}
