#pragma once

#include "engine/scene/SceneComponent.h"

/// Connects the services to the objects that were created before it, and starts them.
class KelvoPluginInitializer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override;
};
