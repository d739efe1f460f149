#pragma once

#include "engine/scene/SceneComponent.h"

/// Delayed calls in scaled time on the caller's own component. They end when its item is hidden or destroyed.
class GameWait {
public:
    using Call = std::function<void()>;

    /// Ignored while a call of `method` is pending for this class on this scene object, or is running.
    static void Wait(SceneComponent* owner, const QString& method, Call call, double seconds);
    static void CancleWait(SceneComponent* owner, const QString& method);

    /// Neither keyed nor cancellable.
    static void SimpleWait(SceneComponent* owner, Call call, double seconds);

    /// Calls 1 + `repeatCount` times; the first call is made at once unless `initialCallTime` is above 0.
    static RoutineHandle Repeat(SceneComponent* owner, Call call, double initialCallTime, double inBetweenTime,
                                int repeatCount);
};
