#include "screens/account/FbLinkSyncShower.h"

#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

namespace KelvoPluginImplementation {

void FbLinkSyncShower::OnStart() {
    UpdateLinkSyncStatus(Login::GetAuthenticatedType());
    const auto reportFailureOf = [this](const QString& operation) {
        return [this, operation](AccountType type) {
            // The attempt is over, so nothing is left to wait for.
            emit loadingFailed(QString("%1 %2 failed").arg(ToString(type), operation));
        };
    };
    // Told also when the wait has run out meanwhile: the attempt was said to be still under way then.
    const auto reportFailedChange = [this](const QString& operation) {
        return [this, operation](AccountType type) {
            emit loadingEnded();
            DialougeManager::ShowToastDialog(QString("%1 %2 failed").arg(ToString(type), operation));
        };
    };
    const Login* login = Login::Events();
    connect(login, &Login::onAuthenticated, this, &FbLinkSyncShower::UpdateLinkSyncStatus);
    connect(login, &Login::onLinkSuccess, this, &FbLinkSyncShower::UpdateLinkSyncStatus);
    connect(login, &Login::onUnlinkSuccess, this, &FbLinkSyncShower::HandleUnlinked);
    connect(login, &Login::onAccountAlreadyLinked, this, &FbLinkSyncShower::OfferAccountSwitch);
    connect(login, &Login::onlinkFailed, this, reportFailedChange("link"));
    connect(login, &Login::onAuthenticationFailed, this, reportFailureOf("authenticate"));
    connect(login, &Login::onUnlinkFailed, this, reportFailedChange("unlink"));
    // The server's profile, read again after an attempt without a certain answer, may show it made after all.
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this,
            [this] { ShowOffers(Login::GetAuthenticatedType()); });
}

void FbLinkSyncShower::LinkFacebook() {
    ShowLoading();
    GameWait::SimpleWait(this, Login::LinkFacebook, 1);
}

void FbLinkSyncShower::SyncFacebook() {
    if (avatarSelection)
        avatarSelection->Close();
    Login::SyncFacebook();
}

void FbLinkSyncShower::UnlinkFacebook() {
    ShowLoading();
    Login::UnlinkFacebook();
}

void FbLinkSyncShower::LinkGoogle() {
    ShowLoading();
    Login::LinkGoogle();
}

void FbLinkSyncShower::UnlinkGoogle() {
    ShowLoading();
    Login::UnlinkGoogle();
}

void FbLinkSyncShower::Logout() {
    Login::Logout();
    SceneLoader::Instance()->LoadScene(Constant::LOGIN_SCENE);
}

void FbLinkSyncShower::ShowLoading() {
    // A link or unlink that has had no answer by then may still be made: the server's profile is read until it shows
    // whether it was, and that outcome is told.
    emit loadingStarted(LocalizationManager::GetCurrentLanguageText("Still checking with the server"), 10);
}

void FbLinkSyncShower::UpdateLinkSyncStatus(AccountType loginType) {
    if (ShowOffers(loginType) > 0)
        emit loadingEnded();
}

int FbLinkSyncShower::ShowOffers(AccountType loginType) {
    const bool online = loginType != AccountType::none && InternetConnectionTester::IsInternetConnectionAvailable();
    const ProfilePtr profile = Profile::GetMyProfileData();
    const int linked = online && profile ? profile->GetLinkedAccountCount() : 0;
    const AccountType method = linked > 0 ? Login::GetAuthenticatedType() : AccountType::none;

    _canLinkFacebook = method != AccountType::fb;
    _canLinkGoogle = method != AccountType::google;
    _canSync = method == AccountType::fb;
    _canUnlink = linked > 1;
    emit buttonsChanged();
    return linked;
}

void FbLinkSyncShower::HandleUnlinked(AccountType type) {
    UpdateLinkSyncStatus(type);
    emit loadingEnded();
}

void FbLinkSyncShower::OfferAccountSwitch(AccountType type) {
    if (type != AccountType::fb && type != AccountType::google)
        return;
    // The attempt has been answered: its time limit must not run out over the question, however long it is read.
    emit loadingEnded();
    const auto stay = [] { Log::Info("cancel"); };
    DialougeManager::ShowAlertDialog("Account Found", "Another account found ! Switch Account?", true, true,
                                     {this, stay}, {this, [type] { Login::Authenticate(type); }});
}

} // namespace KelvoPluginImplementation
