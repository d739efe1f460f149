#pragma once

#include "services/login/LoginRecords.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>

namespace KelvoPlugins {

namespace LoginSystem {
class LoginController;
}

/// The door to login for the rest of the app: operations go in, and their outcomes come out as signals.
///
/// A player is logged in when there is somebody to play as, even offline, and authenticated when the server knows it.
class Login : public QObject {
    Q_OBJECT
public:
    static Login* Events();

    /// Starts the automatic login.
    static void Init();

    static void Authenticate(AccountType type);
    static void AuthenticateDevice() { Authenticate(AccountType::device); }
    static void AuthenticateFacebook() { Authenticate(AccountType::fb); }
    static void AuthenticateGoogle() { Authenticate(AccountType::google); }

    static void Link(AccountType type);
    static void LinkFacebook() { Link(AccountType::fb); }
    static void LinkGoogle() { Link(AccountType::google); }

    static void Unlink(AccountType type);
    static void UnlinkFacebook() { Unlink(AccountType::fb); }
    static void UnlinkGoogle() { Unlink(AccountType::google); }

    static void Sync(AccountType type, const SyncPropertySet& properties = {SyncProperties::all});
    static void SyncFacebook(const SyncPropertySet& properties = {SyncProperties::all});

    /// Forgets the player: nothing logs in again until asked to.
    static void Logout();

    static OptionalToken GetAccessToken();
    static bool IsLoggedIn();
    static bool IsAuthenticated();
    /// The server has not accepted the player yet, and a login to it is under way or will be tried again shortly.
    static bool IsLoggingIn();
    /// After a change of the account that got no certain answer: takes what the server holds.
    static void ReadAccountAgain();
    /// A deletion of the account has been asked for, in this run or an earlier one, and has had no answer yet.
    /// Meanwhile nothing logs in afresh, which would make a new account in its place.
    static void SetDeletionUnanswered(bool unanswered);
    static bool IsDeletionUnanswered();
    /// The server has refused the tokens of an account whose deletion had no answer: it has been deleted.
    static bool IsAccountGone();
    /// Asks the server whether an account whose deletion had no answer is gone: onAccountGone follows if it is, and
    /// onNotGone when the server lets the account in or gives no clear answer.
    static void AskWhetherAccountIsGone(Callback<> onNotGone);
    /// Logged in now, or in an earlier run.
    static bool IsPreviouslyLoggedIn();
    /// A login of this run has created an account.
    static bool IsNewAccount();
    /// The method of the last online login.
    static AccountType GetAuthenticatedType();
    /// The same while authenticated; otherwise offline or none.
    static AccountType GetLoggedInType();
    static AccountType AuthenticationMethod() { return AccountType::none; }

signals:
    /// When the player becomes logged in, and again after each successful Authenticate.
    void onLogin(KelvoPlugins::AccountType type);
    /// When the server accepts the player: at the first login, after each return of the network, after a switch.
    void onAuthenticated(KelvoPlugins::AccountType type);
    void onAuthenticationFailed(KelvoPlugins::AccountType type, const KelvoPlugins::RequestError& error);
    void onAccountSwitched(KelvoPlugins::AccountType type);
    void onNewAccountCreated(const KelvoPlugins::ProfilePtr& profile);
    void onLogout(KelvoPlugins::LogoutType type);
    void onLoggingInChanged();
    /// IsAccountGone has become true.
    void onAccountGone();

    void onLinkSuccess(KelvoPlugins::AccountType type, const KelvoPlugins::PlayerSynAccountData& data);
    void onlinkFailed(KelvoPlugins::AccountType type, const KelvoPlugins::RequestError& error);
    /// Instead of onlinkFailed, when the social account belongs to another player.
    void onAccountAlreadyLinked(KelvoPlugins::AccountType type, const KelvoPlugins::RequestError& error);
    void onUnlinkSuccess(KelvoPlugins::AccountType type);
    void onUnlinkFailed(KelvoPlugins::AccountType type, const KelvoPlugins::RequestError& error);
    void onSyncSuccess(KelvoPlugins::AccountType type, const KelvoPlugins::PlayerSynAccountData& data);
    void onSyncFailed(KelvoPlugins::AccountType type, const KelvoPlugins::RequestError& error);

    /// Asks connections to present a new token. A routine renewal does not raise it, so they stay undisturbed.
    void onAccessTokenUpdated(const QString& token);

private:
    static LoginSystem::LoginController& Controller();

    bool _isInitialized = false;
    bool _isNewAccount = false;
};

} // namespace KelvoPlugins
