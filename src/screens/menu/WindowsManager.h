#pragma once

#include "screens/menu/TabSystem.h"
#include "screens/menu/UtilityCanvas.h"

/// Runs the main menu's secondary windows: the way back from a set-up screen, the loading panel, the jumps to the shop.
class WindowsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UtilityCanvas* utilityCanvas MEMBER utilityCanvas)
    Q_PROPERTY(TabSystem* footerTab MEMBER footerTab)
    Q_PROPERTY(QQuickItem* loadingPanel MEMBER loadingPanel)
    Q_PROPERTY(QQuickItem* clouds MEMBER clouds)
    Q_PROPERTY(QQuickItem* adventureWindow MEMBER adventureWindow)
    Q_PROPERTY(QQuickItem* coinAdPanel MEMBER coinAdPanel)
    Q_PROPERTY(QQuickItem* avatarSelectPanel MEMBER avatarSelectPanel)
    Q_PROPERTY(QQuickItem* adsError MEMBER adsError)
    Q_PROPERTY(QQuickItem* backDrop MEMBER backDrop)
    /// "---" while there is no profile.
    Q_PROPERTY(QString playerId MEMBER _playerId NOTIFY changed)
    /// Empty while there is no configuration document.
    Q_PROPERTY(QString adCoinsText MEMBER _adCoinsText NOTIFY changed)
    Q_PROPERTY(int currentBtnIndex MEMBER currentBtnIndex NOTIFY changed)
public:
    enum class EShopLocation { GemArea, CoinArea };
    Q_ENUM(EShopLocation)

    /// Null outside the main menu.
    static WindowsManager* instance() { return _instance; }
    /// Whether the reward for a video can be had now; plugged in by the rewards.
    static inline std::function<bool()> isRewardedAdRewardAvailable;

    Q_INVOKABLE void EnableUtilityCanvas() { utilityCanvas->Show(); }

    // A set-up screen calls its own as it closes.
    Q_INVOKABLE void OnCloseBtnLocal() { UncoverMenu(); }
    Q_INVOKABLE void OnCloseBtnOnline() { UncoverMenu(); }
    Q_INVOKABLE void OnCloseBtnFriends() { UncoverMenu(); }
    Q_INVOKABLE void OnCloseBtnVsComp();
    Q_INVOKABLE void OnCloseBtnAdventureOnline();
    Q_INVOKABLE void OnCloseBtnAdventure();

    Q_INVOKABLE void OnSettingsPressed();
    Q_INVOKABLE void OnCloseBtnSettings() { SetActive(backDrop, false); }

    /// Unless it is disabled first, the panel gives up with the toast `errMsg`, `time` seconds after the first request.
    Q_INVOKABLE void EnableLoadingPanel(const QString& errMsg, double time);
    Q_INVOKABLE void DisableLoadingPanel(bool forceClose, const QString& errMsg);

    Q_INVOKABLE void OnGetMoreGemsShop() { OpenShopAt(EShopLocation::GemArea); }
    Q_INVOKABLE void OnGetMoreCoinsShop() { OpenShopAt(EShopLocation::CoinArea); }
    /// The coins do not cover the stake of an online match.
    Q_INVOKABLE void OnGetMoreCoins();
    Q_INVOKABLE void ShowRewardedVideo();
    Q_INVOKABLE void OnClickCoinsAdClose();
    Q_INVOKABLE void OnClickErrorAdClose();

    Q_INVOKABLE void OnSelectPlayer(int count);
    Q_INVOKABLE void SetBtnIndex(int index);
    int noOfPlayers() const { return _noOfPlayers; }

    Q_INVOKABLE void OnClickAvatarEdit();
    Q_INVOKABLE void OnCloseAvatarEdit() { SetActive(backDrop, false); }
    Q_INVOKABLE void OnBackDropClick();
    Q_INVOKABLE void BounceEffect(QQuickItem* rect);

    Q_INVOKABLE void LeaveTheRoom();
    static void setPrefs();

signals:
    void changed();
    void shopScrollRequested(WindowsManager::EShopLocation location);
    /// The shop should offer the pack that covers the current stake.
    void stakePackRequested();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UncoverMenu();
    void BounceAdventureGroup(double overshoot);
    void OpenShopAt(EShopLocation location);
    void SlideCoinAdAway();
    void OnAuthenticated();

    static inline QPointer<WindowsManager> _instance;

    QPointer<UtilityCanvas> utilityCanvas;
    QPointer<TabSystem> footerTab;
    QPointer<QQuickItem> loadingPanel;
    QPointer<QQuickItem> clouds;
    QPointer<QQuickItem> adventureWindow;
    QPointer<QQuickItem> coinAdPanel;
    QPointer<QQuickItem> avatarSelectPanel;
    QPointer<QQuickItem> adsError;
    QPointer<QQuickItem> backDrop;
    double animationSpeed = 0.3;
    int currentBtnIndex = 0;
    int _noOfPlayers = 4;
    QString _playerId;
    QString _adCoinsText;
};
