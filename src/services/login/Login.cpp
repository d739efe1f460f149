/*
 * Hands login operations to the LoginController and turns its callbacks into signals of the one
 * Login object. Init has to come first, as it connects the controller's own signals and then
 * starts the automatic login. Apart from two flags kept here, the state is the controller's.
 */
#include "services/login/Login.h"

#include "engine/core/Log.h"
#include "services/Service.h"
#include "services/login/LoginController.h"

namespace KelvoPlugins {
namespace {

constexpr int alreadyLinkedStatus = 422;

/// A failure callback that raises one of the facade's signals.
ErrorCallback Raise(void (Login::*signal)(AccountType, const RequestError&), AccountType type) {
    return {Login::Events(), [=](const RequestError& error) { emit(Login::Events()->*signal)(type, error); }};
}

} // namespace

using LoginSystem::LoginController;

Login* Login::Events() {
    return &Service<Login>();
}

LoginController& Login::Controller() {
    return Service<LoginController>();
}

void Login::Init() {
    Login* login = Events();
    // A second round of connections would make each forwarded signal arrive twice.
    if (std::exchange(login->_isInitialized, true)) {
        Log::Info("Login already initialized");
        return;
    }
    LoginController* controller = &Controller();
    connect(controller, &LoginController::onLogin, login, &Login::onLogin);
    // The type is token after an exchange of the refresh token; GetAuthenticatedType names the
    // method behind it.
    connect(controller, &LoginController::onAuthenticated, login, &Login::onAuthenticated);
    connect(controller, &LoginController::onAccountSwitched, login, &Login::onAccountSwitched);
    connect(controller, &LoginController::onLogout, login, &Login::onLogout);
    connect(controller, &LoginController::onLoggingInChanged, login, &Login::onLoggingInChanged);
    connect(controller, &LoginController::onAccountGone, login, &Login::onAccountGone);
    connect(controller, &LoginController::onNewAccountCreated, login, [login](const ProfilePtr& profile) {
        // Set before the signal, so that a slot asking IsNewAccount gets true. Logout leaves it
        // set, as it speaks of the whole run.
        login->_isNewAccount = true;
        emit login->onNewAccountCreated(profile);
    });
    // Comes last because, when offline, this can log in at once and emit onLogin before it
    // returns.
    controller->StartActions();
}

void Login::Authenticate(AccountType type) {
    // A first login raises onLogin twice, from the controller and then from here, so slots have to
    // bear a repeat.
    Controller().Authenticate(type, {Events(), [type](const ProfilePtr&) { emit Events()->onLogin(type); }},
                              Raise(&Login::onAuthenticationFailed, type));
}

void Login::Link(AccountType type) {
    // The data holds only defaults when no reply came and the link was found in the server's
    // profile instead.
    const auto onSuccess = [type](const PlayerSynAccountData& data) { emit Events()->onLinkSuccess(type, data); };
    // For a request noted as unanswered, this runs only after the last profile read, which follows
    // pauses of 2, 4, 8 and 16 seconds: 30 at least.
    const auto onFailure = [type](const RequestError& error) {
        if (error.GetErrorCode() == alreadyLinkedStatus) {
            Log::Info("Account already linked");
            emit Events()->onAccountAlreadyLinked(type, error);
        } else {
            emit Events()->onlinkFailed(type, error);
        }
    };
    Controller().Link(type, {Events(), onSuccess}, {Events(), onFailure});
}

void Login::Unlink(AccountType type) {
    Controller().Unink(type, {Events(), [type](const UnlinkData&) { emit Events()->onUnlinkSuccess(type); }},
                       Raise(&Login::onUnlinkFailed, type));
}

void Login::Sync(AccountType type, const SyncPropertySet& properties) {
    const auto onSuccess = [type](const PlayerSynAccountData& data) { emit Events()->onSyncSuccess(type, data); };
    Controller().Sync(type, {Events(), onSuccess}, Raise(&Login::onSyncFailed, type), properties);
}

void Login::SyncFacebook(const SyncPropertySet& properties) {
    Sync(AccountType::fb, properties);
}

void Login::Logout() {
    // Before Init, onLogout is not connected and would reach no listener of this object.
    if (Events()->_isInitialized)
        Controller().Logout(LogoutType::reloginNotAllowed);
}

OptionalToken Login::GetAccessToken() {
    return Controller().AccessToken();
}

bool Login::IsLoggedIn() {
    return Controller().IsLoggedIn();
}

bool Login::IsAuthenticated() {
    return Controller().IsAuthenticated();
}

bool Login::IsLoggingIn() {
    return Events()->_isInitialized && Controller().IsLoggingIn();
}

void Login::ReadAccountAgain() {
    if (Events()->_isInitialized)
        Controller().ReadAccountAgain();
}

void Login::SetDeletionUnanswered(bool unanswered) {
    Controller().SetDeletionUnanswered(unanswered);
}

bool Login::IsDeletionUnanswered() {
    return Controller().IsDeletionUnanswered();
}

bool Login::IsAccountGone() {
    return Events()->_isInitialized && Controller().IsAccountGone();
}

void Login::AskWhetherAccountIsGone(Callback<> onNotGone) {
    Controller().AskWhetherAccountIsGone(onNotGone);
}

bool Login::IsPreviouslyLoggedIn() {
    return Controller().IsPreviouslyLoggedIn();
}

bool Login::IsNewAccount() {
    return Events()->_isNewAccount;
}

AccountType Login::GetAuthenticatedType() {
    return Controller().GetAuthenticatedType();
}

// With fb as the last online method and the network lost, GetAuthenticatedType still gives fb
// while this gives offline.
AccountType Login::GetLoggedInType() {
    return Controller().GetLoggedInType();
}

} // namespace KelvoPlugins
