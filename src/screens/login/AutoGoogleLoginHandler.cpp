/*
 * Runs the login from the privacy prompt to the guest fallback. StartAutoLogin shows the prompt;
 * accepting it schedules the Google login a second later and loads the main menu without waiting
 * for an answer. Login's signals decide the rest: a failed Google login leads to a device login,
 * and a success ends the listening for failures.
 */
#include "screens/login/AutoGoogleLoginHandler.h"

#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "services/login/Login.h"
#include "services/login/PrivacyPolicy.h"

using namespace KelvoPlugins;

void AutoGoogleLoginHandler::OnStart() {
    connect(Login::Events(), &Login::onAuthenticated, this, &AutoGoogleLoginHandler::HandleAuthenticated);
}

void AutoGoogleLoginHandler::StartAutoLogin() {
    SceneManager::MakePersistent(Item());
    // A second start must not connect twice, or one Google failure would schedule two device
    // logins.
    connect(Login::Events(), &Login::onAuthenticationFailed, this, &AutoGoogleLoginHandler::HandleAuthenticationFailed,
            Qt::UniqueConnection);
    DialougeManager::ShowAlertDialog("Privacy Policy", "privacy_policy", true, false, {},
                                     {this, &AutoGoogleLoginHandler::HandlePolicyAccepted});
}

void AutoGoogleLoginHandler::LoginWithDevice() {
    GameWait::SimpleWait(this, Login::AuthenticateDevice, 1);
}

void AutoGoogleLoginHandler::LoginWithGoogle() {
    GameWait::SimpleWait(this, Login::AuthenticateGoogle, 1);
}

void AutoGoogleLoginHandler::HandlePolicyAccepted() {
    PrivacyPolicy::AcceptPrivacyPolicy();
    LoginWithGoogle();
    SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
    if (_loginAreaManager)
        _loginAreaManager->ShowLoadingPanel();
}

void AutoGoogleLoginHandler::HandleAuthenticated() {
    disconnect(Login::Events(), &Login::onAuthenticationFailed, this, nullptr);
}

void AutoGoogleLoginHandler::HandleAuthenticationFailed(AccountType type) {
    // A failed device login stops here; going on would schedule another after each failure,
    // without end.
    if (type != AccountType::google)
        return;
    Log::Info("login failed with google , login in with device");
    LoginWithDevice();
}
