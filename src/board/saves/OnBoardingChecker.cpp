#include "board/saves/OnBoardingChecker.h"

#include "foundation/Constant.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"
#include "platform/storage/Preferences.h"
#include "services/login/Login.h"

using namespace KelvoPlugins;

namespace NewSystem::GameRelated {
namespace {

constexpr auto onBoardingKey = "OnBoardingKey";

} // namespace

void OnBoardingChecker::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (IsDestroyed())
        return;
    LoadData();
    connect(Login::Events(), &Login::onNewAccountCreated, this, &OnBoardingChecker::OnNewAccountCreated);
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &OnBoardingChecker::HandleSceneLoaded);
    connect(Login::Events(), &Login::onLogin, this, &OnBoardingChecker::HandlePlayerLogin);
    connect(Login::Events(), &Login::onAuthenticated, this, &OnBoardingChecker::HandlePlayerLogin);
    // A login raises both events, and its success raises the first again: it is recorded once, when the server
    // accepts the player, or when the player goes on offline.
    connect(Login::Events(), &Login::onAuthenticated, this, &OnBoardingChecker::RecordLogin);
    connect(Login::Events(), &Login::onLogin, this, [this](AccountType type) {
        if (!Login::IsAuthenticated() && !_loginRecorded)
            RecordLogin(type);
    });
    connect(Login::Events(), &Login::onLogout, this, [this](LogoutType type) {
        _loginRecorded = false;
        if (type == LogoutType::reloginNotAllowed)
            ForgetOnBoardingReward();
    });
    connect(Login::Events(), &Login::onAccountSwitched, this, &OnBoardingChecker::ForgetOnBoardingReward);
    if (TelemetryInit* telemetry = TelemetryInit::GetInstance())
        connect(telemetry, &TelemetryInit::started, this, &OnBoardingChecker::SendRecordedLogins);
    connect(GameManager::Events(), &GameManager::onGameStarted, this, &OnBoardingChecker::HandleGameStarted);
}

void OnBoardingChecker::LoadData() {
    if (const auto stored = Preferences::GetRecord<OnBoardingData>(onBoardingKey)) {
        _data = *stored;
        return;
    }
    // With a network it is the server that says whether the player is new.
    const bool offline = !InternetConnectionTester::IsInternetConnectionAvailable();
    Keep({.firstTimeRewardAvailable = offline, .firstGame = offline});
}

void OnBoardingChecker::SaveData(const OnBoardingData& onBoardingData) {
    Preferences::SetRecord(onBoardingKey, onBoardingData);
}

void OnBoardingChecker::ProvideOnBoardingReward() {
    Log::Info("provide onBoarding reward");
    _rewardWaiting = true;
    emit OnProvideOnBoardingReward();
    // The reward comes in the menu, before any match: the first game stays pending until a match starts, and
    // both ways end in the same state, with the reward given and the first game behind.
    Keep({.firstGame = _data.firstGame, .firstGamePlayed = true});
}

void OnBoardingChecker::OnNewAccountCreated() {
    Log::Info("Player logged in with new account , need to show onBoarding ");
    Keep({.firstTimeRewardAvailable = true});
    emit OnFirstTimeLogin(true);
    if (CurrentGame::IsThisMainMenu())
        ProvideRewardAfter(1);
}

void OnBoardingChecker::HandleSceneLoaded(int index) {
    if (index == Constant::MAIN_MENU_SCENE && _data.firstTimeRewardAvailable)
        ProvideRewardAfter(1.5);
}

void OnBoardingChecker::HandlePlayerLogin() {
    Log::Info("handle player login");
    if (_data.firstGame && !_data.firstGamePlayed)
        emit OnFirstTimeLogin(true);
    else
        GameWait::SimpleWait(
            this, [this] { emit OnFirstTimeLogin(false); }, 0.5);
}

void OnBoardingChecker::RecordLogin(AccountType type) {
    _loginRecorded = true;
    // The player has consented before any login; the analytics may take a moment longer to start.
    _unsentLogins.push_back(type);
    SendRecordedLogins();
}

void OnBoardingChecker::SendRecordedLogins() {
    if (!TelemetryInit::CanUseTelemetry())
        return;
    for (const AccountType type : std::exchange(_unsentLogins, {}))
        TelemetryInit::AnalyticsLog("USER_LOGGEDIN", "LOGIN_TYPE", ToString(type));
}

void OnBoardingChecker::HandleGameStarted() {
    Keep({.firstTimeRewardAvailable = _data.firstTimeRewardAvailable, .firstGamePlayed = true});
}

void OnBoardingChecker::ForgetOnBoardingReward() {
    // The welcome belongs to the account that was new; one that is new as well brings its own after this.
    GameWait::CancleWait(this, "ProvideOnBoardingReward");
    _rewardWaiting = false;
    if (_data.firstTimeRewardAvailable)
        Keep({.firstGame = _data.firstGame, .firstGamePlayed = _data.firstGamePlayed});
}

void OnBoardingChecker::ProvideRewardAfter(double seconds) {
    GameWait::Wait(
        this, "ProvideOnBoardingReward", [this] { ProvideOnBoardingReward(); }, seconds);
}

void OnBoardingChecker::Keep(const OnBoardingData& data) {
    _data = data;
    SaveData(_data);
}

} // namespace NewSystem::GameRelated
