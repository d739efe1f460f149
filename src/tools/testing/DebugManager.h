#pragma once

#include "engine/scene/SceneComponent.h"

namespace NewSystem::MainGameLogic::Debug {

/// Switches the whole log on or off, from its start onwards.
class DebugManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableLog MEMBER enableLog NOTIFY enableLogChanged)
signals:
    void enableLogChanged();

protected:
    void OnStart() override {
        Apply();
        connect(this, &DebugManager::enableLogChanged, this, &DebugManager::Apply);
    }

private:
    void Apply() const { Log::SetEnabled(enableLog); }

    bool enableLog = true;
};

} // namespace NewSystem::MainGameLogic::Debug
