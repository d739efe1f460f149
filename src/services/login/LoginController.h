#pragma once

#include "foundation/timing/TimeoutBool.h"
#include "services/login/LoginTokens.h"
#include "services/login/agents/ILoginAgent.h"

#include <map>
#include <set>

namespace KelvoPlugins::LoginSystem {

/// Runs every login, link and logout through the agent of its account type, and applies the outcome to the tokens,
/// the stored records and the own profile. It logs in by itself whenever that has become possible.
class LoginController : public QObject {
    Q_OBJECT
public:
    LoginController();

    /// Logs in automatically now, when the configuration document arrives and when the network returns.
    void StartActions();

    void Authenticate(AccountType type, Callback<ProfilePtr> onSuccess, ErrorCallback onFailure);
    /// Logs in the way the player did last. True when that was started, or done offline, where no callback comes.
    bool AuthenticateWithLastLoginData(Callback<ProfilePtr, AccountType> onSuccess, ErrorCallback onFailure,
                                       bool useTokenIfAvailable);
    void AuthenticateToken(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure);

    void Link(AccountType type, Callback<PlayerSynAccountData> onSuccess, ErrorCallback onFailure);
    void Unink(AccountType type, Callback<UnlinkData> onSuccess, ErrorCallback onFailure);
    void Sync(AccountType type, Callback<PlayerSynAccountData> onSuccess, ErrorCallback onFailure,
              const SyncPropertySet& properties);
    void Logout(LogoutType logoutType);

    OptionalToken AccessToken() { return _tokens.AccessToken(); }
    bool IsLoggedIn() const { return _isLoggedIn; }
    bool IsAuthenticated() const { return _isAuthenticated; }
    /// A login to the server is under way, or will be tried again shortly.
    bool IsLoggingIn() const;
    /// Reads the own profile from the server, and the outcome of the links and unlinks not yet settled from it: at
    /// once, and a few times more while a request that the app gave up on may still be carried out.
    void ReadAccountAgain();
    /// A deletion of the account has been asked for, in this run or an earlier one, and its outcome is not known yet.
    /// Meanwhile no login is made afresh, which would make a new account in its place.
    void SetDeletionUnanswered(bool unanswered);
    bool IsDeletionUnanswered() const;
    /// The server has refused the tokens of an account whose deletion was unanswered: it is gone.
    bool IsAccountGone() const { return _accountGone; }
    /// Asks with the refresh token whether an account whose deletion is unanswered is gone; onAccountGone follows if
    /// it is, and onNotGone when the server has let it in, or has given no clear answer.
    void AskWhetherAccountIsGone(Callback<> onNotGone);
    bool IsPreviouslyLoggedIn() const;
    AccountType GetAuthenticatedType() const;
    AccountType GetLoggedInType() const;

signals:
    void onAuthenticated(KelvoPlugins::AccountType type);
    void onLogin(KelvoPlugins::AccountType type);
    void onLogout(KelvoPlugins::LogoutType type);
    void onAccountSwitched(KelvoPlugins::AccountType type);
    void onNewAccountCreated(const KelvoPlugins::ProfilePtr& profile);
    void onLoggingInChanged();
    void onAccountGone();

private:
    void LogInAutomatically();
    void AuthenticateOffline(Callback<ProfilePtr> onSuccess);
    void AuthenticateWithAgent(AccountType type, Callback<ProfilePtr> onSuccess, ErrorCallback onFailure);
    void OnAuthenticationSuccess(AccountType type, const DataWithAccessToken& reply);
    void EnterOfflineState(AccountType reportedType);
    /// Tries an automatic login again after a failure, waiting longer each time, for as long as it fails.
    void RetryLater();
    void RetryLogin();
    void StopRetrying();
    void SetLoginsUnderWay(int change);
    /// Raises onLoggingInChanged when IsLoggingIn has changed.
    void NoteLoggingIn();
    void ReadAccount();
    /// Applies to the stored logins what the server's profile shows of the links and unlinks not yet settled; answers
    /// the types of those that it shows made.
    std::vector<AccountType> TakeLinksOf(const ProfilePtr& profile);
    /// Reads the account again when a change of it has no certain outcome; forgets the link or unlink of that type,
    /// if any, when the outcome is certain. A link or unlink that went out and had no answer at all is told to the
    /// caller only once the server's profile shows whether it was made: `onMade` or the failure then.
    ErrorCallback CheckingAfter(std::optional<AccountType> linkOrUnlink, const ErrorCallback& onFailure,
                                std::function<void()> onMade = {});
    /// Notes that a link or unlink is failing without an answer.
    Callback<> NoteUnanswered(AccountType type);
    /// Tells the caller of a link or unlink without an answer what the server's profile shows of it.
    void TellAwaitedLink(AccountType type, bool made);
    /// An exchange of the refresh token has failed while a deletion was unanswered.
    void OnExchangeFailedAfterDeletion(const RequestError& error);
    /// Whether the exchange was refused for an account whose deletion is unanswered; notes the account as gone if so.
    bool TakeAsGone(const RequestError& error);
    LoginAgents::ILoginAgent* AgentOf(AccountType type) const;
    /// Fails the operation when the type has no agent.
    LoginAgents::ILoginAgent* AgentFor(const QString& operation, AccountType type,
                                       const ErrorCallback& onFailure) const;

    bool _isLoggedIn = false;
    bool _isAuthenticated = false;
    TimeoutBool _isLoginInProcess;
    LoginTokens _tokens;
    std::vector<std::unique_ptr<LoginAgents::ILoginAgent>> _loginAgents;
    /// Receives the agents' successes. A full logout replaces it, so that a late reply does not bring the player back.
    std::unique_ptr<QObject> _requests = std::make_unique<QObject>();
    TimerHandle _retry;
    double _retryDelay = 0;
    int _loginsUnderWay = 0;
    TimerHandle _nextRead;
    int _readsLeft = 0;
    /// A read of the account waits for the next login.
    bool _readPending = false;
    bool _accountGone = false;
    bool _wasLoggingIn = false;
    /// As the connectivity watcher last told.
    bool _online = false;
    /// The links and unlinks of this run whose request went out and had no answer.
    std::set<AccountType> _unansweredLinks;
    /// Those that had no answer at all, with what their callers are told once the server's profile shows them made,
    /// or shows them not made by its last read.
    struct AwaitedLink {
        std::function<void()> made;
        std::function<void()> notMade;
    };
    std::map<AccountType, AwaitedLink> _awaitedLinks;
};

} // namespace KelvoPlugins::LoginSystem
