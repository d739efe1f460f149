#pragma once

#include "engine/scene/SceneComponent.h"

/// Answers the system's low-memory warning by holding the game while unused assets are released.
class MemoryManagement : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override;

private:
    Routine ReleaseUnusedAssets();

    RoutineHandle _lowMemRoutine;
};
