/*
 * Connects the settings window of a match to the stored settings, the pause state, the dice
 * re-roll and the shop. The sound, music, vibration and speed methods change a value kept
 * elsewhere and then emit settingsChanged, so that QML reads the getters again. The re-roll switch
 * goes further: ToggleUndoDice flips a shared flag and UpdateUndoToggle passes it on to
 * DiceReroll, which can also ask for that update itself. The static settingsOpen flag links the
 * window to the delayed resume that OnStart sets up.
 */
#include "screens/game/InGameUISettingManager.h"

#include "board/saves/OnBoardingChecker.h"
#include "economy/currency/Currency.h"
#include "engine/tween/Tweens.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationSystem.h"
#include "foundation/timing/GameWait.h"
#include "match/online/DiceReroll.h"
#include "online/MultiplayerStatus.h"
#include "online/socket/SocketHandler.h"
#include "platform/storage/Preferences.h"
#include "screens/lobby/DeeplinkingHandler.h"
#include "screens/shop/InsufficientFundsAlert.h"
#include "tools/links/DeepLinkingManager.h"

using KelvoPlugins::Shop;

bool InGameUISettingManager::IsUndoOn() {
    return MultiplayerStatus::RerollActive;
}

bool InGameUISettingManager::IsOnline() {
    return CurrentGame::IsThisOnlineMode();
}

float InGameUISettingManager::GameSpeed() {
    const GameSettingData& settings = GameSettingManager::SettingData();
    return CurrentGame::IsThisAdventureScene() ? settings.GameSpeedAdv : settings.GameSpeed;
}

void InGameUISettingManager::OnStart() {
    connect(DeepLinkingManager::Events(), &DeepLinkingManager::onRoomFromDeepLink, this,
            &InGameUISettingManager::OnDynamicLinkRecieved);
    // A scene without a DiceReroll is allowed: the two re-roll signals then have no receiver from
    // here, and the rest works as before.
    if (DiceReroll* reroll = FindComponent<DiceReroll>()) {
        connect(this, &InGameUISettingManager::OnDiceReRollEnabled, reroll, &DiceReroll::EnableReRoll);
        connect(this, &InGameUISettingManager::OnDicReRollDisabled, reroll, &DiceReroll::DisableReRoll);
        connect(reroll, &DiceReroll::OnReRollEnableRequested, this, &InGameUISettingManager::UpdateUndoToggle);
        connect(reroll, &DiceReroll::OnNotEnoughGem, this, &InGameUISettingManager::OnNotEnoughGems);
    }
    connect(Shop::Events(), &Shop::onPurchaseSuccess, this, &InGameUISettingManager::OnPurchaseSuccess);
    connect(Shop::Events(), &Shop::onPurchaseFailed, this, &InGameUISettingManager::OnPurchaseFailed);
    // The flag is static and outlives the scene, so it is cleared before the delayed
    // HideTransition below reads it.
    GameManager::settingsOpen = false;
    if (Preferences::GetInt(Constant::TUTORIAL_COMPLETED) != 1)
        Preferences::SetInt(Constant::TUTORIAL_COMPLETED, 1);

    const bool isNewcomer = OnBoardingChecker::Instance()->Data().firstTimeRewardAvailable;
    // Online both flags are false. Offline exactly one is true: a newcomer may skip the tutorial,
    // anyone else may restart and change seats.
    _canSkipTutorial = isNewcomer && !IsOnline();
    _canRearrange = !isNewcomer && !IsOnline();
    // Writing the members directly does not notify QML, so the signal is sent by hand once both
    // are set.
    emit settingsChanged();

    GameManager::ResumeGame();
    GameWait::SimpleWait(
        this, [this] { HideTransition(); }, 1);
    GameWait::Wait(
        this, "UpdateSettingUI", [this] { UpdateSettingUI(); }, 1);
}

void InGameUISettingManager::OnDestroy() {
    GameManager::settingsOpen = false;
    Tweens::KillAllInScene();
}

void InGameUISettingManager::HideTransition() const {
    // The player may have opened the settings during the delay; resuming then would end the pause
    // behind the open window.
    if (!GameManager::settingsOpen)
        GameManager::ResumeGame();
}

void InGameUISettingManager::UpdateSettingUI() {
    emit settingsChanged();
    // OnStart only connects the re-roll signals, so the current state is sent to DiceReroll here
    // for the first time.
    if (IsOnline())
        UpdateUndoToggle();
}

void InGameUISettingManager::OnSettingsPressed() {
    if (_profileViewPanel && _profileViewPanel->IsOpen())
        _profileViewPanel->Close();
    // Opening the window does not pause the match in this method; pauseGame is a call of its own.
    _settingsWindow->Open();
    GameManager::settingsOpen = true;
}

void InGameUISettingManager::OnCloseSettingsPressed() {
    _settingsWindow->Close();
    GameManager::settingsOpen = false;
}

void InGameUISettingManager::pauseGame() const {
    // An online match goes on for the other players, so only an offline one is held.
    if (!IsOnline())
        GameManager::PauseGame();
}

void InGameUISettingManager::resumeGame() const {
    GameManager::ResumeGame();
}

// Turns the backdrop off for 1.2 s after a click. Both changes need their own settingsChanged, or
// QML would keep the old state.
Routine InGameUISettingManager::BlockDoubleClick() {
    _backdropInteractable = false;
    emit settingsChanged();
    co_await Seconds(1.2);
    _backdropInteractable = true;
    emit settingsChanged();
}

void InGameUISettingManager::ToggleSound() {
    SoundManager::ToggleSound();
    emit settingsChanged();
}

void InGameUISettingManager::ToggleMusic() {
    GameSettingManager::Instance()->TogggeMusic();
    emit settingsChanged();
}

void InGameUISettingManager::ToggleVibration() {
    GameSettingManager::Instance()->ToggleVibration();
    emit settingsChanged();
}

void InGameUISettingManager::VibrateOnSet() const {
    VibrationSystem::Vibrate();
}

void InGameUISettingManager::SetGameSpeed(float speed) {
    // Adventure scenes keep a speed of their own. Outside both kinds of scene nothing is stored,
    // but the signal still makes the control read back the speed in force.
    if (CurrentGame::IsThisAdventureScene())
        GameSettingManager::Instance()->SetGameSpeedAdv(speed);
    else if (CurrentGame::IsThisGameScene())
        GameSettingManager::Instance()->SetGameSpeed(speed);
    emit settingsChanged();
}

void InGameUISettingManager::ToggleUndoDice() {
    MultiplayerStatus::RerollActive = !MultiplayerStatus::RerollActive;
    UpdateUndoToggle();
}

void InGameUISettingManager::UpdateUndoToggle() {
    // Sends the state rather than a change, so calling it again with the same flag repeats the
    // same signal.
    IsUndoOn() ? emit OnDiceReRollEnabled() : emit OnDicReRollDisabled();
    emit settingsChanged();
}

void InGameUISettingManager::OpenAddRemove() {
    if (!_addRemovePlayerWindow->isClosing() || _addRemovePlayerWindow->isAnimating())
        _addRemovePlayerWindow->Open();
}

void InGameUISettingManager::OnAddRemoveClosePressed() {
    if (_addRemovePlayerWindow)
        _addRemovePlayerWindow->Close();
}

void InGameUISettingManager::ExitGame() {
    // Nothing is left yet: the settings only make way for the confirmation panel.
    _settingsWindow->Close();
    _confirmPanel->Open();
}

void InGameUISettingManager::LeaveRoom() const {
    if (IsOnline())
        SocketHandler::GetInstance()->LeaveRoom();
}

void InGameUISettingManager::OnNotEnoughGems(int requiredGems) const {
    InsufficientFundsAlert::OfferPackFor(requiredGems, CurrencyConstants::GEMS_KEY);
}

void InGameUISettingManager::OnPurchaseSuccess(const KelvoPlugins::ShopItemDto& pack,
                                               KelvoPlugins::LocalCredit credit) const {
    for (const auto& reward : pack.rewards) {
        // Rewards that are not a currency are not credited here.
        if (reward.inventory_item.IsCurrency())
            credit.Add(reward.inventory_item.identifier, reward.amount);
        DialougeManager::ShowAlertDialog("Purchase Successful", "You have purchased " + pack.title, true, true);
    }
}

void InGameUISettingManager::OnPurchaseFailed() const {
    DialougeManager::ShowToastDialog("Purchase Failed");
}

void InGameUISettingManager::OnDynamicLinkRecieved(const QString& room) {
    if (!DeepLinkingManager::ClaimRoom())
        return;
    // Joins no room itself: it quits the match and raises a static flag, which is still set when
    // the scene is gone. The room's name is only used for the question.
    const auto leave = [this] {
        SceneLoader::Instance()->QuitGame();
        Deeplinking::DeeplinkingHandler::checkDeeplink = true;
    };
    DialougeManager::ShowAlertDialog("Exit Room ? ", "Do you want to exit this room and join room " + room + "?", true,
                                     true, {}, {this, leave});
}
