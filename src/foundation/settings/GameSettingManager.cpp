/*
 * Holds the player's settings in memory and writes the whole record to the preferences at each
 * change. The toggles and speed setters go through Change, which stores, announces and logs in
 * that order.
 */
#include "foundation/settings/GameSettingManager.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/Constant.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "platform/storage/Preferences.h"

#include <algorithm>

void GameSettingManager::OnCreate() {
    // The first instance stays; a later one removes itself before it reads or writes settings.
    if (_instance) {
        Destroy(this);
        return;
    }
    _instance = this;
    const auto stored = GetSettingData();
    _settingData = stored.value_or(GameSettingData{});
    // On a first run the defaults are stored at once, which also emits settingDataChanged.
    if (!stored)
        SaveSettingData(_settingData);
}

std::optional<GameSettingData> GameSettingManager::GetSettingData() {
    auto stored = Preferences::GetRecord<GameSettingData>(Constant::SettingDetails);
    if (stored) {
        // Limits what the caller gets, not the stored record: a stored speed of 1.5 is returned as
        // 1.
        stored->GameSpeed = std::clamp(stored->GameSpeed, 0.0f, 1.0f);
        stored->GameSpeedAdv = std::clamp(stored->GameSpeedAdv, 0.0f, 1.0f);
    }
    return stored;
}

void GameSettingManager::SaveSettingData(const GameSettingData& data) {
    Preferences::SetRecord(Constant::SettingDetails, data);
    emit settingDataChanged();
}

template <class T>
void GameSettingManager::Change(T& setting, T value, const QString& changeType) {
    // `setting` must refer to a field of _settingData, because that whole record is what gets
    // saved. It is assigned first, so listeners to the save's signal find the new value.
    setting = value;
    SaveSettingData(_settingData);
    TelemetryInit::AnalyticsLog("SettingChanged", "type", changeType);
}

void GameSettingManager::ToggleSound() {
    Change(_settingData.SoundEnabled, !_settingData.SoundEnabled, "SoundChanged");
}

void GameSettingManager::TogggeMusic() {
    Change(_settingData.MusicEnabled, !_settingData.MusicEnabled, "MusicChanged");
}

void GameSettingManager::ToggleVibration() {
    Change(_settingData.VibrationEnabled, !_settingData.VibrationEnabled, "VibrationChanged");
}

void GameSettingManager::ToggleNotification() {
    Change(_settingData.NotificationEnabled, !_settingData.NotificationEnabled, "NotificationChanged");
}

void GameSettingManager::SetGameSpeed(float speed) {
    Change(_settingData.GameSpeed, speed, "GameSpeedChanged");
}

void GameSettingManager::SetGameSpeedAdv(float speed) {
    Log::Info(QString::number(speed));
    Change(_settingData.GameSpeedAdv, speed, "AdvGameSpeedChanged");
}
