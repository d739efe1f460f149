/*
 * Sends the splash scene down one of two paths a second after it starts. An earlier login only
 * emits loginNotRequiredEvent; otherwise the stored profile pictures are removed, isLoggedIn is
 * cleared and loginRequiredEvent is emitted. The way to the main menu is separate: it begins when
 * OnBoardingChecker emits OnFirstTimeLogin. A failed authentication shows a toast for a second.
 */
#include "screens/login/SplashLoginManager.h"

#include "board/saves/OnBoardingChecker.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "services/login/Login.h"
#include "services/pictures/ImageHandler.h"

using namespace KelvoPlugins;

void SplashLoginManager::OnCreate() {
    connect(OnBoardingChecker::Instance(), &OnBoardingChecker::OnFirstTimeLogin, this,
            &SplashLoginManager::HandleFirstTimeLogin);
    connect(Login::Events(), &Login::onAuthenticationFailed, this, &SplashLoginManager::OnAuthFailed);
}

void SplashLoginManager::OnStart() {
    GameWait::Wait(
        this, "HandleLoadingNewScene", [this] { HandleLoadingNewScene(); }, 1);
}

void SplashLoginManager::HandleLoadingNewScene() {
    if (IsPreviousLoginAvailable()) {
        emit loginNotRequiredEvent();
        return;
    }
    Log::Info("Login");
    ImageHandler::GetInstance()->RemoveAllProfileImage(/*includingMine=*/true);
    LoginRequired();
}

bool SplashLoginManager::IsPreviousLoginAvailable() {
    return Login::IsPreviouslyLoggedIn();
}

void SplashLoginManager::LoginRequired() {
    isLoggedIn = false;
    emit loginRequiredEvent();
}

void SplashLoginManager::OnUserAcceptGame() {
    // playerInfos must already hold two entries, since at() does not add any.
    const auto match = PlayerDetailsManager::PlayerData();
    match->noOfPawns = 2;
    match->playerInfos.at(0).playerType = EPlayerType::Human;
    match->playerInfos.at(1).playerType = EPlayerType::Bot;
}

// isFirst only goes to the log: both values lead to the menu. The match is preset before the scene
// is loaded, so that the menu finds it ready.
void SplashLoginManager::HandleFirstTimeLogin(bool isFirst) {
    Log::Info(QString("first time login : ") + (isFirst ? "True" : "False"));
    const auto handOff = [] {
        OnUserAcceptGame();
        SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
    };
    GameWait::SimpleWait(this, handOff, 1);
}

void SplashLoginManager::OnAuthFailed() {
    DialougeManager::ShowToastDialog("Login failed");
    GameWait::SimpleWait(this, DialougeManager::CloseToast, 1);
}
