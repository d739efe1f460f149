/*
 * Chains fades so that the login buttons and the loading view take turns. ShowLoadingPanel fades
 * the buttons out before the loading view comes in, and DisableLoader, which also runs on a failed
 * authentication, brings the buttons back. Both start by killing the tweens on the two items,
 * since either may interrupt the other.
 */
#include "screens/login/LoginAreaManager.h"

#include "economy/ads/EUValidator.h"
#include "engine/tween/Tweens.h"
#include "foundation/Constant.h"
#include "foundation/scenes/SceneLoader.h"
#include "screens/login/SplashLoginManager.h"
#include "services/login/Login.h"

using KelvoPlugins::Login;

void LoginAreaManager::OnCreate() {
    connect(Login::Events(), &Login::onAuthenticationFailed, this, &LoginAreaManager::DisableLoader);
}

void LoginAreaManager::OnStart() {
    if (SplashLoginManager::isLoggedIn) {
        animator->Close();
        return;
    }
    animator->Open();
    SetActive(backdrop, true);
}

void LoginAreaManager::HandleButtonPressed() {
    if (Ads::EUValidator* consent = Ads::EUValidator::GetInstane())
        consent->StartActions();
    ShowLoadingPanel();
}

void LoginAreaManager::ShowLoadingPanel() {
    StopFading();
    // Disabled at once and not after the fade, so that no second press gets through meanwhile.
    LoginGroup->setEnabled(false);
    const auto showLoadingView = [this] {
        Tweens::Fade(Transition, 1, fadeTime);
        SetActive(Transition, true);
    };
    Tweens::Fade(LoginGroup, 0, fadeTime).OnComplete({this, showLoadingView});
}

void LoginAreaManager::DisableLoader() {
    StopFading();
    SetActive(Transition, false);
    LoginGroup->setEnabled(true);
    // The buttons start to return when this fade ends: with the default fadeTime of 0.5 they are
    // fully back after about a second.
    Tweens::Fade(Transition, 0, fadeTime).OnComplete({this, [this] { Tweens::Fade(LoginGroup, 1, fadeTime); }});
}

void LoginAreaManager::WaitAndLoadScene() {
    Invoke(
        "LoadMenuScene", [this] { LoadMenuScene(); }, 2);
}

void LoginAreaManager::LoadMenuScene() {
    SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
}

void LoginAreaManager::StopFading() {
    Tweens::Kill(LoginGroup);
    Tweens::Kill(Transition);
}
