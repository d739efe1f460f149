#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/json/Json.h"

#include <optional>

/// The player's settings. A larger speed, from 0 to 1, moves the pawns faster.
struct GameSettingData {
    bool SoundEnabled = true;
    bool MusicEnabled = true;
    bool NotificationEnabled = true;
    float GameSpeed = 0.725f;
    float GameSpeedAdv = 0.725f;
    bool VibrationEnabled = true;
    JSON_RECORD(SoundEnabled, MusicEnabled, NotificationEnabled, GameSpeed, GameSpeedAdv, VibrationEnabled)
};

/// Loads the settings, and stores each change at once.
class GameSettingManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static GameSettingManager* Instance() { return _instance; }
    /// The defaults until a manager has been created.
    static const GameSettingData& SettingData() { return _settingData; }

    void ToggleSound();
    void TogggeMusic();
    void ToggleVibration();
    void ToggleNotification();
    void SetGameSpeed(float speed);
    void SetGameSpeedAdv(float speed);

    /// The stored settings; nothing when there are none or they are unreadable.
    static std::optional<GameSettingData> GetSettingData();
    void SaveSettingData(const GameSettingData& data);

signals:
    void settingDataChanged();

protected:
    void OnCreate() override;

private:
    template <class T>
    void Change(T& setting, T value, const QString& changeType);

    static inline QPointer<GameSettingManager> _instance;
    static inline GameSettingData _settingData;
};
