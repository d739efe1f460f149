#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneComponent.h"

/// A test tool that reacts to keys while it is enabled.
class KeyboardTool : public SceneComponent {
    Q_OBJECT
protected:
    virtual void OnKey(int key) = 0;

    void OnEnable() override { connect(Engine::Instance(), &Engine::keyPressed, this, &KeyboardTool::OnKey); }
    void OnDisable() override { disconnect(Engine::Instance(), &Engine::keyPressed, this, &KeyboardTool::OnKey); }
};
