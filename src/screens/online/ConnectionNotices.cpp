/*
 * Holds three small state machines that tell the player about waiting for the network.
 * ConnectingPanelShower raises a cover on return to a game scene and lowers it through timed
 * checks, ConnectionUIHandler opens and closes a notice with a routine, and NetworkButton locks a
 * button and releases it by timers. Each drops its earlier timer or routine when newer news makes
 * it out of date.
 */
#include "screens/online/ConnectionNotices.h"

#include "economy/ads/AdScript.h"
#include "economy/ads/AdsShower.h"
#include "engine/Engine.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/timing/GameWait.h"

void ConnectingPanelShower::OnStart() {
    connect(Engine::Instance(), &Engine::pauseChanged, this, &ConnectingPanelShower::HandlePause);
    connect(GameManager::Events(), &GameManager::onConnectionStatusChanged, this, [this](bool connected) {
        if (connected)
            CheckAfter(1, false);
    });
}

void ConnectingPanelShower::HandlePause(bool paused) {
    if (!CurrentGame::IsThisGameScene())
        return;
    if (paused) {
        Ads::AdsShower::Instance()->ShowBannerAds();
        return;
    }
    Show(true);
    AdScript::GetInstance()->UnLoadBannerAd();
    CheckAfter(1, false);
}

// One name serves for all checks, so a new one replaces the one pending, even a forced one.
void ConnectingPanelShower::CheckAfter(double seconds, bool forceClose) {
    GameWait::CancleWait(this, "DisableConnectingPanel");
    GameWait::Wait(
        this, "DisableConnectingPanel", [this, forceClose] { DisableConnectingPanel(forceClose); }, seconds);
}

// After a return at 0 s the first check runs at 1 s. If the server is still not logged in, a
// forced check follows at 6 s and lifts the cover regardless. A connection reported in between
// replaces that with an ordinary check one second later.
void ConnectingPanelShower::DisableConnectingPanel(bool forceClose) {
    constexpr double connectingAutoCloseTime = 5;
    Ads::AdsShower::Instance()->ShowBannerAds();
    if (forceClose || GameManager::LoggedInToGameplayServer())
        Show(false);
    else if (_shown)
        CheckAfter(connectingAutoCloseTime, true);
}

void ConnectingPanelShower::Show(bool shown) {
    if (std::exchange(_shown, shown) != shown)
        emit connectingChanged();
}

void ConnectionUIHandler::ShowPanel(bool connected) {
    if (!_panel)
        return;
    if (connected) {
        // The connection is back: the notice would no longer be true.
        StopAllRoutines();
        if (_panel->IsOpen())
            _panel->Close();
    } else if (!_panel->IsOpen() && !_panel->isClosing()) {
        StartRoutine(ShowDisconnectPanel());
    }
}

Routine ConnectionUIHandler::ShowDisconnectPanel() {
    _panel->Open();
    co_await Seconds(2);
    _panel->Close();
}

void NetworkButton::SetButtonState(bool state) {
    // Timers of the previous request must go first, or they would unlock the button in the middle
    // of this one.
    CancelInvoke();
    Show(state, !state);
    if (state)
        return;
    // The spinner stops after four seconds, but the button keeps its lock: _interactable is read
    // when the timer fires.
    Invoke(
        "HideIndicator", [this] { Show(_interactable, false); }, 4);
    // This is decided once, as the request starts. With a connection there is no timed unlock, and
    // the lock lasts until SetButtonState(true) or the next OnEnable.
    if (!InternetConnectionTester::IsInternetConnectionAvailable())
        Invoke(
            "Unlock", [this] { Show(true, false); }, 5);
}

void NetworkButton::Show(bool interactable, bool loading) {
    _interactable = interactable;
    _loading = loading;
    emit changed();
}
