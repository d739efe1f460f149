#pragma once

#include "engine/scene/SceneManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/timing/GameWait.h"
#include "platform/device/Device.h"

/// Keeps the screen awake while a game scene is open.
class MobileNeverSleep : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override {
        connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, [this] {
            GameWait::SimpleWait(this, [] { Device::KeepScreenAwake(CurrentGame::IsThisGameScene()); }, 1);
        });
    }
};
