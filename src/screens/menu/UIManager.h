#pragma once

#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/MenuEvents.h"
#include "screens/menu/GameSwitchManager.h"
#include "screens/menu/MainMenuAnimatonManager.h"
#include "screens/menu/TabSystem.h"
#include "screens/menu/UtilityCanvas.h"

/// The main menu's controller: switches between the classic and the adventure window, and writes the match
/// configuration when the player picks a way to play.
class UIManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UtilityCanvas* utilityCanvas MEMBER utilityCanvas)
    Q_PROPERTY(TabSystem* footerTab MEMBER footerTab)
    Q_PROPERTY(MainMenuAnimatonManager* mainMenuAnimatonManager MEMBER mainMenuAnimatonManager)
    Q_PROPERTY(QQuickItem* cloudsObject MEMBER cloudsObject)
    Q_PROPERTY(QQuickItem* adventureWindow MEMBER adventureWindow)
    Q_PROPERTY(QQuickItem* pawnSkinPanel MEMBER pawnSkinPanel)
    Q_PROPERTY(QQuickItem* backdrop MEMBER backdrop)
    Q_PROPERTY(WindowTypes::EWindowType currentMainWindowType READ currentMainWindowType NOTIFY changed)
    /// The buttons that lead from one window to the other rest for a moment after a switch.
    Q_PROPERTY(bool windowButtonsLocked MEMBER _windowButtonsLocked NOTIFY changed)
    Q_PROPERTY(int selectedPawnSkinIndex MEMBER _selectedPawnSkinIndex NOTIFY changed)
    /// Free coins wait in the shop.
    Q_PROPERTY(bool shopNotification MEMBER _shopNotification WRITE SetShopNotification NOTIFY changed)
public:
    /// Null outside the main menu.
    static UIManager* instance() { return _instance; }

    // A set-up screen calls one of these as it opens.
    void OnLocalBtnPressed();
    void OnVsCompPressed();
    void OnOnlinePressed();
    void OnFriendsPressed() { OnOnlinePressed(); }
    void OnAdventureLocalPressed();
    void OnAdventureVsCompPressed();
    void OnAdventureOnlinePressed();
    void OpenAdventurePanel();
    void OpenLocalPanel();
    void OpenCompPanel();

    Q_INVOKABLE void SwitchToClassic();
    Q_INVOKABLE void SwitchToAdventure();
    void OnSwitchModeClassic();
    void OnSwitchModeAdventure();
    Q_INVOKABLE void ClassicOpenComplete() { OnWindowOpened(EWindowType::ClassicWindow); }
    Q_INVOKABLE void AdventureOpenComplete() { OnWindowOpened(EWindowType::AdventureWindow); }
    void SetWindowType(EWindowType type);
    EWindowType currentMainWindowType() const { return _currentWindowType; }
    void SetCurrentMainWindowType(EWindowType type);
    void SwitchGameMode(EGameName gameName);

    void OpenFooterTabForUI(EFooterTab tab) { footerTab->OnClickTabBtn(tab); }
    void EnableFooterTabs() { footerTab->SetButtonsInteractable(true); }
    void DisableFooterTabs() { footerTab->SetButtonsInteractable(false); }
    /// Slides the bars away; they return when a window has opened.
    void AnimateUtilityBars() { mainMenuAnimatonManager->AnimateUtilityBars(true); }
    void DisableUtilityCanvas() { utilityCanvas->Hide(); }
    void SetShopNotification(bool shown);

    Q_INVOKABLE void OnPawnSelectPressed();
    Q_INVOKABLE void onBackDropClick();
    Q_INVOKABLE void BounceEffect(QQuickItem* rect);
    Q_INVOKABLE void setColorIndex(int index);

    /// Tries the gameplay server again.
    Q_INVOKABLE void OnConnectPressed();

    // For developers.
    void AddGems();
    void ResetGems();

signals:
    /// A window has opened: the classic one is light, the adventure one dark.
    void OnModeChanged(EThemeType theme);
    void changed();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void BeginWindowSwitch(EWindowType type);
    void OnWindowOpened(EWindowType type);
    void CoverMenu();
    static void RememberClassicGame();
    static void RestoreClassicGame();

    static inline QPointer<UIManager> _instance;
    static inline EGameName _lastClassicGame = EGameName::Ludo;

    QPointer<UtilityCanvas> utilityCanvas;
    QPointer<TabSystem> footerTab;
    QPointer<MainMenuAnimatonManager> mainMenuAnimatonManager;
    QPointer<GameSwitchManager> _gameSwitchManager;
    QPointer<QQuickItem> cloudsObject;
    QPointer<QQuickItem> adventureWindow;
    QPointer<QQuickItem> pawnSkinPanel;
    QPointer<QQuickItem> backdrop;
    double animationSpeed = 0.3;
    double backDropCoolDown = 1;
    EWindowType _currentWindowType = EWindowType::ClassicWindow;
    bool _windowButtonsLocked = false;
    bool _shopNotification = false;
    int _selectedPawnSkinIndex = 0;
};
