#pragma once

#include "engine/scene/SceneComponent.h"

/// Delayed calls in real time on one runner that survives scene loads. Each ends with its callback's receiver.
class FunctionDelay : public SceneComponent {
    Q_OBJECT
public:
    /// Ignored while a call of `method` is pending or running anywhere in the app.
    static void Wait(const QString& method, Callback<> call, double seconds);
    static void CancelWait(const QString& method);

    /// Neither keyed nor cancellable.
    static void SimpleWait(Callback<> call, double seconds);

private:
    static FunctionDelay* TaskRunner();
};
