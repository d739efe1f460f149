/*
 * Accepts the privacy policy and starts the login that a button stands for. The device login
 * starts at once and the main menu is scheduled with it, while the other kinds wait a second and
 * request no change of scene here. The policy itself opens as a web page or, without a web
 * address, as a dialog.
 */
#include "screens/login/SplashUIManager.h"

#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "screens/settings/SettingsConstants.h"
#include "services/login/Login.h"
#include "services/login/PrivacyPolicy.h"

#include <QUrl>

using namespace KelvoPlugins;

void SplashUIManager::LoginWithDeviceID() {
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    SceneLoader::Instance()->LoadSceneAfterSec(Constant::MAIN_MENU_SCENE);
}

void SplashUIManager::OnClickPrivacyPolicy() {
    // Without a server there is no page, but the player can still read what is being accepted.
    if (const QString address = PrivacyAddress(); !address.isEmpty())
        Device::OpenUrl(address);
    else
        DialougeManager::ShowAlertDialog("Privacy Policy", "privacy_policy", true, false);
}

// An address that is not a web one counts as none. Encoding turns, for instance, a space into %20.
QString SplashUIManager::PrivacyAddress() {
    const QString address = SettingsConstants::PrivacyPolicy();
    return Url::IsWeb(address) ? QUrl(address).toString(QUrl::FullyEncoded) : QString();
}

void SplashUIManager::LogInShortly(AccountType type) {
    const auto logIn = [type] {
        PrivacyPolicy::AcceptPrivacyPolicy();
        Login::Authenticate(type);
    };
    GameWait::SimpleWait(this, logIn, 1);
}
