#pragma once

#include "economy/shop/Shop.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "foundation/settings/GameSettingManager.h"

/// The settings of a running match: holds an offline match while they are open, and leads out of the match.
class InGameUISettingManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* settingsWindow MEMBER _settingsWindow)
    Q_PROPERTY(TweenPanelAnimator* addRemovePlayerWindow MEMBER _addRemovePlayerWindow)
    Q_PROPERTY(TweenPanelAnimator* confirmPanel MEMBER _confirmPanel)
    Q_PROPERTY(TweenPanelAnimator* profileViewPanel MEMBER _profileViewPanel)

    Q_PROPERTY(bool soundOn READ IsSoundOn NOTIFY settingsChanged)
    Q_PROPERTY(bool musicOn READ IsMusicOn NOTIFY settingsChanged)
    Q_PROPERTY(bool vibrationOn READ IsVibrationOn NOTIFY settingsChanged)
    Q_PROPERTY(bool undoOn READ IsUndoOn NOTIFY settingsChanged)
    Q_PROPERTY(float gameSpeed READ GameSpeed NOTIFY settingsChanged)
    /// Decides between the speed row offline and the undo row and emoji button online.
    Q_PROPERTY(bool online READ IsOnline CONSTANT)
    /// Whether the match may be restarted and its seats changed.
    Q_PROPERTY(bool canRearrange MEMBER _canRearrange NOTIFY settingsChanged)
    Q_PROPERTY(bool canSkipTutorial MEMBER _canSkipTutorial NOTIFY settingsChanged)
    Q_PROPERTY(bool backdropInteractable MEMBER _backdropInteractable NOTIFY settingsChanged)
public:
    Q_INVOKABLE void OnSettingsPressed();
    Q_INVOKABLE void OnCloseSettingsPressed();
    Q_INVOKABLE void pauseGame() const;
    Q_INVOKABLE void resumeGame() const;
    Q_INVOKABLE void onBackDropClick() { StartRoutine(BlockDoubleClick()); }

    Q_INVOKABLE void ToggleSound();
    Q_INVOKABLE void ToggleMusic();
    Q_INVOKABLE void ToggleVibration();
    Q_INVOKABLE void VibrateOnSet() const;
    Q_INVOKABLE void SetGameSpeed(float speed);
    Q_INVOKABLE void ToggleUndoDice();
    Q_INVOKABLE void DisableDiceRoll() { emit OnDicReRollDisabled(); }
    /// Also for when the re-roll has switched itself on.
    void UpdateUndoToggle();

    Q_INVOKABLE void OpenAddRemove();
    Q_INVOKABLE void OnAddRemoveClosePressed();
    Q_INVOKABLE void ExitGame();
    Q_INVOKABLE void LeaveRoom() const;

    void OnNotEnoughGems(int requiredGems) const;
    void OnPurchaseSuccess(const KelvoPlugins::ShopItemDto& pack, KelvoPlugins::LocalCredit credit) const;
    void OnPurchaseFailed() const;
    /// Offers to leave this match for the room of a link.
    void OnDynamicLinkRecieved(const QString& room);

signals:
    void settingsChanged();
    void OnDicReRollDisabled();
    void OnDiceReRollEnabled();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool IsSoundOn() { return GameSettingManager::SettingData().SoundEnabled; }
    static bool IsMusicOn() { return GameSettingManager::SettingData().MusicEnabled; }
    static bool IsVibrationOn() { return GameSettingManager::SettingData().VibrationEnabled; }
    static bool IsUndoOn();
    static bool IsOnline();
    static float GameSpeed();

    void HideTransition() const;
    void UpdateSettingUI();
    Routine BlockDoubleClick();

    QPointer<TweenPanelAnimator> _settingsWindow;
    QPointer<TweenPanelAnimator> _addRemovePlayerWindow;
    QPointer<TweenPanelAnimator> _confirmPanel;
    QPointer<TweenPanelAnimator> _profileViewPanel;
    bool _canRearrange = false;
    bool _canSkipTutorial = false;
    bool _backdropInteractable = true;
};
