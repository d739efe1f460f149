#pragma once

#include "foundation/settings/GameSettingManager.h"
#include "platform/device/Device.h"

/// Vibrates the device unless the player has switched that off.
class VibrationSystem {
public:
    static void Vibrate() {
        if (!GameSettingManager::SettingData().VibrationEnabled)
            return;
        Log::Info("Should Vibrate");
        Device::Vibrate();
    }
};
