#include "screens/login/SplashUIManager.h"

#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "platform/device/Device.h"
#include "screens/settings/SettingsConstants.h"
#include "services/login/Login.h"
#include "services/login/PrivacyPolicy.h"

using namespace KelvoPlugins;

void SplashUIManager::LoginWithDeviceID() {
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    SceneLoader::Instance()->LoadSceneAfterSec(Constant::MAIN_MENU_SCENE);
}

void SplashUIManager::OnClickPrivacyPolicy() {
    // Without a server there is no page, but the player can still read what is being accepted.
    if (Platform::HasServer())
        Device::OpenUrl(SettingsConstants::PrivacyPolicy());
    else
        DialougeManager::ShowAlertDialog("Privacy Policy", "privacy_policy", true, false);
}

void SplashUIManager::LogInShortly(AccountType type) {
    const auto logIn = [type] {
        PrivacyPolicy::AcceptPrivacyPolicy();
        Login::Authenticate(type);
    };
    GameWait::SimpleWait(this, logIn, 1);
}
