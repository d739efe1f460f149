#pragma once

#include "engine/scene/SceneComponent.h"

namespace Debug {

/// A probe for the test tools: it answers that the app's code is reachable from a scene.
class Test : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE bool Success() const { return true; }
};

} // namespace Debug
