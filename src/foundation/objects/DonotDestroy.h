#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneManager.h"

/// Keeps its scene object alive across scene loads and caps the frame rate.
class DonotDestroy : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override {
        SceneManager::MakePersistent(Item());
        Clock::SetTargetFrameRate(60);
    }
};
