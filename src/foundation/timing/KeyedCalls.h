#pragma once

#include "engine/scene/SceneComponent.h"

#include <QHash>

/// Delayed calls of which at most one is pending for each key: what GameWait and FunctionDelay share.
class KeyedCalls {
public:
    /// Waits on a routine of `owner`, then calls.
    static Routine CallAfter(Callback<> call, double seconds, TimeBase base);

    /// Ignored while a call of that key is pending or running.
    void Request(const QString& key, SceneComponent* owner, Callback<> call, double seconds, TimeBase base);
    void Cancel(const QString& key);

private:
    struct Entry {
        RoutineHandle routine;
        Callback<> call;
    };

    QHash<QString, Entry> _routines;
};
