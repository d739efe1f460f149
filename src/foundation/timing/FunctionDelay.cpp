/*
 * Delays calls on one component under the persistent root, so no caller has to own a routine.
 * Named calls go through one table, which Wait fills and CancelWait clears; SimpleWait bypasses
 * it.
 */
#include "foundation/timing/FunctionDelay.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/timing/KeyedCalls.h"

namespace {

KeyedCalls routines;

} // namespace

void FunctionDelay::Wait(const QString& method, Callback<> call, double seconds) {
    routines.Request(method, TaskRunner(), std::move(call), seconds, TimeBase::Real);
}

void FunctionDelay::CancelWait(const QString& method) {
    routines.Cancel(method);
}

void FunctionDelay::SimpleWait(Callback<> call, double seconds) {
    TaskRunner()->StartRoutine(KeyedCalls::CallAfter(std::move(call), seconds, TimeBase::Real));
}

FunctionDelay* FunctionDelay::TaskRunner() {
    // The pointer turns null if the runner is destroyed, and the next use then makes a new one.
    static QPointer<FunctionDelay> taskRunner;
    if (!taskRunner)
        taskRunner = AddComponent<FunctionDelay>(NewSceneObject("Task runner", SceneManager::PersistentRoot()));
    return taskRunner;
}
