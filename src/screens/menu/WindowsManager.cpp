/*
 * Takes the player back from set-up screens to the menu and runs the loading panel, the shop
 * shortcuts and the coin ad card. The close handlers first put back what their screen changed and
 * then call UncoverMenu, the counterpart of UIManager::CoverMenu. The loading panel is tied to a
 * named timer: it closes with an error when time runs out, unless DisableLoadingPanel is called
 * before. Login and profile events refresh the player's id.
 */
#include "screens/menu/WindowsManager.h"

#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/panels/TweenPanelManager.h"
#include "online/socket/SocketHandler.h"
#include "platform/storage/Preferences.h"
#include "screens/menu/MainMenuReferenceManager.h"
#include "screens/menu/MenuBackdrop.h"
#include "screens/menu/UIManager.h"
#include "screens/setup/ColorSelectManager.h"
#include "services/config/AllJsonController.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

namespace {
// Starting and cancelling the timer must use this same name, or the timer would run on after the
// panel has closed.
const QString loadingTimeOut = "DisableLoadingPanel";

/// Whether the gameplay server is out of reach, which the player is then told.
bool WarnIfOffline() {
    if (GameManager::LoggedInToGameplayServer())
        return false;
    DialougeManager::ShowToastDialog("No internet connection");
    return true;
}
} // namespace

void WindowsManager::OnCreate() {
    if (!_instance)
        _instance = this;
}

void WindowsManager::OnStart() {
    // Sets the mark that UIManager tests before it opens the local and computer panels.
    setPrefs();
    if (const auto document = AllJsonController::GetFetchedAllJson())
        _adCoinsText = QString("For %1 free coins").arg(document->constants.ad_reward_amount);
    connect(Login::Events(), &Login::onAuthenticated, this, &WindowsManager::OnAuthenticated);
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &WindowsManager::OnAuthenticated);
    // The login may have finished before the connections above were made, so the id is read once
    // by hand. Until a profile with an id exists, it shows as "---".
    OnAuthenticated();
}

void WindowsManager::OnAuthenticated() {
    const ProfilePtr profile = Profile::GetMyProfileData();
    _playerId = profile && !profile->id.isEmpty() ? profile->id : "---";
    emit changed();
}

void WindowsManager::setPrefs() {
    if (Preferences::GetInt("FirstGame") == 0)
        Preferences::SetInt("FirstGame", 1);
}

void WindowsManager::LeaveTheRoom() {
    if (auto* socket = SocketHandler::GetInstance())
        socket->LeaveRoom();
}

void WindowsManager::UncoverMenu() {
    EnableUtilityCanvas();
    utilityCanvas->BlockMenu(false);
}

void WindowsManager::OnCloseBtnVsComp() {
    // Seat 1 goes back to a human, so a bot seated there does not stay in the record after the
    // screen is left.
    PlayerDetailsManager::PlayerData()->playerInfos.at(1).playerType = EPlayerType::Human;
    UncoverMenu();
}

void WindowsManager::OnCloseBtnAdventureOnline() {
    BounceAdventureGroup(-100);
    UncoverMenu();
}

// Undoes UIManager::OpenAdventurePanel: the set-up window leaves by two of its widths, and the
// group that was slid aside comes home.
void WindowsManager::OnCloseBtnAdventure() {
    MenuBackdrop::SlideAway(adventureWindow, Qt::Horizontal, 2, animationSpeed);
    BounceAdventureGroup(100);
    UncoverMenu();
}

void WindowsManager::BounceAdventureGroup(double overshoot) {
    QQuickItem* group = MainMenuReferenceManager::instance()->AdventureGroup()->Item();
    AnchoredPosition::SlideHome(group, Qt::Horizontal, overshoot, 0.3, animationSpeed);
}

void WindowsManager::OnSettingsPressed() {
    // The footer would refuse to reopen Home now, and leave the menu without a page.
    if (TweenPanelManager::IsWindowOpening())
        return;
    footerTab->CloseCurrentTab();
    // Home's page may be the adventure group, or another tab may be current, so closing the
    // current tab does not always close the main group.
    MainMenuReferenceManager::instance()->MainGroup()->Close();
    footerTab->OnClickTabBtn(EFooterTab::Home);
    if (UIManager::instance()->currentMainWindowType() == EWindowType::AdventureWindow)
        SetActive(clouds, false);
}

// If nothing closes the panel within the given seconds, it closes by force and shows the message.
void WindowsManager::EnableLoadingPanel(const QString& errMsg, double time) {
    Log::Info("Enable loading panel");
    SetActive(loadingPanel, true);
    GameWait::Wait(
        this, loadingTimeOut, [this, errMsg] { DisableLoadingPanel(true, errMsg); }, time);
}

void WindowsManager::DisableLoadingPanel(bool forceClose, const QString& errMsg) {
    // A timer left running would fail the next request.
    GameWait::CancleWait(this, loadingTimeOut);
    // Visibility is tested before the panel is hidden below, so a forced close shows no message
    // when the panel was already gone.
    if (forceClose && loadingPanel && loadingPanel->isVisible())
        DialougeManager::ShowToastDialog(errMsg);
    SetActive(loadingPanel, false);
}

void WindowsManager::OpenShopAt(EShopLocation location) {
    WarnIfOffline();
    // An open shop is left as it is, without a request to scroll.
    if (footerTab->CurrentTab() == EFooterTab::Shop)
        return;
    footerTab->OnClickTabBtn(EFooterTab::Shop);
    emit shopScrollRequested(location);
}

void WindowsManager::OnGetMoreCoins() {
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        emit stakePackRequested();
}

void WindowsManager::ShowRewardedVideo() {
    // The availability check may be unset, so it is tested before it is called; without it no ad
    // is offered. An offline player gets the message first.
    if (WarnIfOffline() || !isRewardedAdRewardAvailable || !isRewardedAdRewardAvailable())
        return;
    // The ad has five seconds to begin or fail before the panel gives up by itself.
    EnableLoadingPanel("Something went wrong", 5);
    OnClickCoinsAdClose();
}

void WindowsManager::SlideCoinAdAway() {
    // The distance is measured in widths although the card moves vertically: a card 300 wide
    // slides by 1200.
    MenuBackdrop::SlideAway(coinAdPanel, Qt::Vertical, 4, animationSpeed);
    SetActive(backDrop, false);
}

void WindowsManager::OnClickCoinsAdClose() {
    SlideCoinAdAway();
    if (auto* card = GetComponent<TweenPanelAnimator>(coinAdPanel))
        card->Close();
}

void WindowsManager::OnClickErrorAdClose() {
    SlideCoinAdAway();
    SetActive(adsError, false);
}

void WindowsManager::OnSelectPlayer(int count) {
    _noOfPlayers = count;
    if (auto* colors = ColorSelectManager::instance())
        colors->UpdateCheckmarks(count);
}

void WindowsManager::SetBtnIndex(int index) {
    currentBtnIndex = index;
    emit changed();
}

void WindowsManager::OnClickAvatarEdit() {
    MenuBackdrop::DropIn(avatarSelectPanel, backDrop, animationSpeed);
    // Holds back taps on the backdrop for a second, so a double tap on the edit button does not
    // reach it.
    OnBackDropClick();
}

void WindowsManager::OnBackDropClick() {
    MenuBackdrop::Lock(this, backDrop, 1);
}

void WindowsManager::BounceEffect(QQuickItem* rect) {
    AnchoredPosition::Slide(rect, Qt::Horizontal, 0, animationSpeed);
}
