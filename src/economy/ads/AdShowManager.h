#pragma once

#include "engine/scene/SceneComponent.h"

/// Sits beside the ads wrapper, with start and frame hooks that have nothing to do.
class AdShowManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    // The frame hook is empty, so it keeps no frame loop awake.
    void OnCreate() override { SetFrameUpdates(false); }
    void OnStart() override {}
    void OnFrame() override {}
};
