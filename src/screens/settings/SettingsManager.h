/*
 * Gives QML the switch states and the actions of the settings screen. The states are not stored
 * here: a toggle changes the shared game settings, then one signal makes the bindings read them
 * again. Panels are assigned from QML and only opened or closed here.
 */
#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "foundation/settings/GameSettingManager.h"

/// The main menu's settings: the four switches, and the ways to the language, the account and the web pages.
class SettingsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* settingsPanel MEMBER SettingsPanel)
    Q_PROPERTY(TweenPanelAnimator* languagePanel MEMBER languagePanel)
    Q_PROPERTY(TweenPanelAnimator* accountSettingsPanel MEMBER AccountSettingsPanel)
    Q_PROPERTY(bool musicOn READ MusicOn NOTIFY togglesChanged)
    Q_PROPERTY(bool soundOn READ SoundOn NOTIFY togglesChanged)
    Q_PROPERTY(bool notificationOn READ NotificationOn NOTIFY togglesChanged)
    Q_PROPERTY(bool vibrationOn READ VibrationOn NOTIFY togglesChanged)
public:
    // Passes on which setting to flip; `Toggle` does the call and the refresh.
    Q_INVOKABLE void ToggleMusic() { Toggle(&GameSettingManager::TogggeMusic); }
    Q_INVOKABLE void ToggleSound() { Toggle(&GameSettingManager::ToggleSound); }
    Q_INVOKABLE void ToggleVibration() { Toggle(&GameSettingManager::ToggleVibration); }
    Q_INVOKABLE void ToggleNotification() { Toggle(&GameSettingManager::ToggleNotification); }
    Q_INVOKABLE void VibrateOnSet();
    // One signal serves the four switches, so a change to one makes the bindings of all four read
    // again. Code that changes a setting without going through `Toggle` has to call this for the
    // display to follow.
    void UpdateToggleUI() { emit togglesChanged(); }

    Q_INVOKABLE void OnChangeLang() { languagePanel->Open(); }
    Q_INVOKABLE void onAccountSettingsClicked() { AccountSettingsPanel->Open(); }
    Q_INVOKABLE void onAccountSettingsClosed() { AccountSettingsPanel->Close(); }
    Q_INVOKABLE void OnCloseBtnSettings() { SettingsPanel->Close(); }
    Q_INVOKABLE void Bounce(QQuickItem* currentWindow);

    Q_INVOKABLE void OnClickSendFeedback();
    Q_INVOKABLE void OnClickKelvoGames();
    Q_INVOKABLE void OnclickPrivacyPolicy();
    Q_INVOKABLE void MoreGames();

signals:
    void togglesChanged();

protected:
    // Makes bindings read the settings again at the start, in case they were evaluated earlier.
    void OnStart() override { UpdateToggleUI(); }

private:
    void Toggle(void (GameSettingManager::*change)());

    // Read from the shared settings at each call, so there is no copy here that could fall out of
    // step.
    bool MusicOn() const { return GameSettingManager::SettingData().MusicEnabled; }
    bool SoundOn() const { return GameSettingManager::SettingData().SoundEnabled; }
    bool NotificationOn() const { return GameSettingManager::SettingData().NotificationEnabled; }
    bool VibrationOn() const { return GameSettingManager::SettingData().VibrationEnabled; }

    // Not owned: a `QPointer` turns null when its panel is destroyed. The panel has to be assigned
    // before its open or close action is used.
    QPointer<TweenPanelAnimator> SettingsPanel;
    QPointer<TweenPanelAnimator> languagePanel;
    QPointer<TweenPanelAnimator> AccountSettingsPanel;
};
