#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneManager.h"

/// Moves on from the boot scene once its long-lived managers have started.
class BootLoader : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nextScene MEMBER _nextScene)
protected:
    void OnStart() override { SceneManager::LoadSceneAsync(_nextScene); }

private:
    int _nextScene = 1;
};
