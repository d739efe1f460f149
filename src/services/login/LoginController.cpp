#include "services/login/LoginController.h"

#include "engine/core/Log.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/storage/LocalData.h"
#include "services/config/AllJsonController.h"
#include "services/config/Links.h"
#include "services/login/PrivacyPolicy.h"
#include "services/login/agents/AppleLoginController.h"
#include "services/login/agents/DeviceLoginController.h"
#include "services/login/agents/FacebookLoginController.h"
#include "services/login/agents/GoogleLoginController.h"
#include "services/login/agents/OfflineLoginController.h"
#include "services/profile/PlayerAPI.h"
#include "services/profile/ProfileDataHolder.h"

namespace KelvoPlugins::LoginSystem {
namespace {

using namespace LoginAgents;

/// Seconds before the first retry of a failed automatic login; each further one waits twice as long, up to the last.
constexpr double firstRetryDelay = 2;
constexpr double longestRetryDelay = 60;
/// Seconds between the reads of the account after a change without a certain outcome: a request that the app gave up
/// on may still be carried out meanwhile.
constexpr double readAgainDelays[] = {2, 4, 8, 16};

/// The method of the last successful online login.
constexpr auto Key_LastLoginData = "lastLoginData";
/// A method that has not got through to the server yet.
constexpr auto Key_LastLoginAttemptData = "LastLoginAttemptData";
/// Links and unlinks sent to the server whose outcome is not known yet. They are noted before the request goes out
/// and kept across restarts until the server's profile has been read after them, so that the stored method cannot
/// stay one that the account no longer has.
constexpr auto Key_UnsettledLinks = "unsettledLinks";
/// A deletion of the account that has had no answer yet.
constexpr auto Key_DeletionUnanswered = "deletionUnanswered";
/// What the server says of a token that it does not know, or no longer.
constexpr int refusedStatus = 401;

struct LoginData {
    AccountType loginType = AccountType::none;
    JSON_RECORD(loginType)
};

struct UnsettledLink {
    AccountType loginType = AccountType::none;
    bool linking = false;
    JSON_RECORD(loginType, linking)
};

/// None without a record, and for one that names no way to log in.
AccountType StoredType(const char* key) {
    const AccountType type = LocalData::GetObject<LoginData>(key).loginType;
    return type >= AccountType::device && type <= AccountType::apple ? type : AccountType::none;
}

void StoreType(const char* key, AccountType type) {
    LocalData::SaveObject(key, LoginData{type});
}

/// Only the social logins can be linked.
std::vector<UnsettledLink> UnsettledLinks() {
    auto links = LocalData::GetArray<UnsettledLink>(Key_UnsettledLinks);
    std::erase_if(links, [](const UnsettledLink& link) {
        return link.loginType <= AccountType::device || link.loginType > AccountType::apple;
    });
    return links;
}

void StoreUnsettledLinks(const std::vector<UnsettledLink>& links) {
    if (links.empty())
        LocalData::DeleteData(Key_UnsettledLinks);
    else
        LocalData::SaveArray(Key_UnsettledLinks, links);
}

/// The outcome of the latest request for that type is known.
void SettleLink(AccountType type) {
    auto links = UnsettledLinks();
    if (std::erase_if(links, [type](const UnsettledLink& link) { return link.loginType == type; }) > 0)
        StoreUnsettledLinks(links);
}

void NoteUnsettledLink(AccountType type, bool linking) {
    SettleLink(type);
    auto links = UnsettledLinks();
    links.push_back({type, linking});
    StoreUnsettledLinks(links);
}

bool IsUnlinkUnsettled(AccountType type) {
    return std::ranges::any_of(UnsettledLinks(),
                               [type](const UnsettledLink& link) { return link.loginType == type && !link.linking; });
}

/// Of the failed attempts only a guest's is repeated unasked; the others would open a dialog.
AccountType TypeToLogInWith() {
    if (const AccountType last = StoredType(Key_LastLoginData); last != AccountType::none)
        return last;
    return StoredType(Key_LastLoginAttemptData) == AccountType::device ? AccountType::device : AccountType::none;
}

/// No answer came, the answer was unreadable, or the server says that the change has been made already.
bool LeavesOutcomeOpen(const RequestError& error) {
    const int code = error.GetErrorCode();
    return code == -1 || code == 409 || code == 422;
}

bool CheckPrivacyPolicy(const ErrorCallback& onFailure) {
    const bool accepted = PrivacyPolicy::IsPrivacyPolicyAccepted();
    if (!accepted)
        onFailure(DeviceError("Privacy policy not accepted"));
    return accepted;
}

ProfileDataHolder& Holder() {
    return ProfileDataHolder::Instance();
}

void MarkLinked(AccountType type, bool linked) {
    const ProfilePtr profile = Holder().profileFullData();
    if (!profile)
        return;
    for (auto& account : profile->linkedAccounts) {
        if (account.source == ToString(type))
            account.linked = linked;
    }
    Holder().SetProfileData(profile);
}

/// An unlinked method would log in to a new, empty account, so the one that is still linked takes its place.
void StopLoggingInWith(AccountType unlinked, ProfilePtr profile = Holder().profileFullData()) {
    if (!profile || StoredType(Key_LastLoginData) != unlinked)
        return;
    for (const auto& account : profile->linkedAccounts) {
        for (const AccountType type : {AccountType::fb, AccountType::google}) {
            if (type != unlinked && account.linked && account.source == ToString(type))
                StoreType(Key_LastLoginData, type);
        }
    }
}

/// The method of a login made afresh. An unlink without a known outcome may have taken the stored one away, and a
/// fresh login with that would make a new, empty account: a method that stays linked either way takes its place.
AccountType TypeToLogInWithAfresh() {
    if (const AccountType last = StoredType(Key_LastLoginData); IsUnlinkUnsettled(last))
        StopLoggingInWith(last);
    return TypeToLogInWith();
}

} // namespace

LoginController::LoginController() {
    _loginAgents.push_back(std::make_unique<LoginControllers::LoginAgents::OfflineLoginController>());
    _loginAgents.push_back(std::make_unique<DeviceLoginController>());
    _loginAgents.push_back(std::make_unique<FacebookLoginController>());
    _loginAgents.push_back(std::make_unique<AppleLoginController>());
    _loginAgents.push_back(std::make_unique<GoogleLoginController>());
    connect(&_tokens, &LoginTokens::refreshTokenExpiring, this,
            [this] { AuthenticateWithLastLoginData({}, {}, /*useTokenIfAvailable=*/false); });
}

void LoginController::StartActions() {
    const bool online = InternetConnectionTester::IsInternetConnectionAvailable();
    connect(AllJsonController::Events(), &AllJsonController::onAllJsonUpdated, this,
            &LoginController::LogInAutomatically);
    _online = online;
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this, [this] {
        _online = true;
        // Without addresses the login waits for the document, which the network's return also fetches.
        if (Links::IsLinksUpdated())
            LogInAutomatically();
    });
    connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetNotAvailable, this, [this] {
        _online = false;
        Logout(LogoutType::reloginAllowed);
    });
    // Changes that a kill kept from their outcome are read from the server's profile after the login.
    _readPending = !UnsettledLinks().empty();
    if (!online || AllJsonController::IsAllJsonFetched())
        LogInAutomatically();
}

void LoginController::LogInAutomatically() {
    // A player who has never logged in is no error.
    if (TypeToLogInWith() != AccountType::none)
        AuthenticateWithLastLoginData({}, {}, /*useTokenIfAvailable=*/true);
}

bool LoginController::AuthenticateWithLastLoginData(Callback<ProfilePtr, AccountType> onSuccess,
                                                    ErrorCallback onFailure, bool useTokenIfAvailable) {
    if (!CheckPrivacyPolicy(onFailure))
        return false;
    const AccountType type = TypeToLogInWith();
    if (type == AccountType::none) {
        onFailure(DeviceError("No last login data found"));
        return false;
    }

    const auto authenticateAfresh = [=, this] {
        if (IsDeletionUnanswered()) {
            // A fresh login would make a new account if the deletion has been carried out; only the refresh token
            // can ask whether it has.
            if (_tokens.HasUsableRefreshToken()) {
                onFailure(DeviceError("The account may have been deleted"));
                return;
            }
            SetDeletionUnanswered(false);
        }
        const AccountType method = TypeToLogInWithAfresh();
        Authenticate(method, {this, [=](const ProfilePtr& profile) { onSuccess(profile, method); }}, onFailure);
    };
    const auto applyToken = [=, this](const DataWithAccessToken& reply) {
        SetLoginsUnderWay(-1);
        OnAuthenticationSuccess(AccountType::token, reply);
        onSuccess(reply.user_profile, AccountType::token);
    };
    const auto exchangeFailed = [=, this](const RequestError& error) {
        SetLoginsUnderWay(-1);
        if (IsDeletionUnanswered()) {
            OnExchangeFailedAfterDeletion(error);
            onFailure(error);
        } else {
            authenticateAfresh();
        }
    };
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        EnterOfflineState(type);
    } else if (useTokenIfAvailable && _tokens.HasUsableRefreshToken()) {
        SetLoginsUnderWay(+1);
        AuthenticateToken({this, applyToken}, {this, exchangeFailed});
    } else {
        authenticateAfresh();
    }
    return true;
}

void LoginController::Authenticate(AccountType type, Callback<ProfilePtr> onSuccess, ErrorCallback onFailure) {
    // Asked first, since noticing that the network is back starts a login of its own.
    const bool online = InternetConnectionTester::IsInternetConnectionAvailable();
    if (!CheckPrivacyPolicy(onFailure))
        return;
    if (_isLoginInProcess.GetVal()) {
        onFailure(DeviceError("Another login is in progress"));
        return;
    }
    _isLoginInProcess.SetValue(true, busyTimeLimit);

    const ErrorCallback fail(this, [this, onFailure](const RequestError& error) {
        _isLoginInProcess.ResetValue();
        SetLoginsUnderWay(-1);
        onFailure(error);
        RetryLater();
    });
    const auto applyToken = [=, this](const DataWithAccessToken& reply) {
        OnAuthenticationSuccess(AccountType::token, reply);
        onSuccess(reply.user_profile);
    };
    if (type == AccountType::offline || (type == AccountType::device && !online)) {
        AuthenticateOffline(onSuccess);
        return;
    }
    SetLoginsUnderWay(+1);
    if (type == AccountType::token)
        AuthenticateToken({this, applyToken}, fail);
    else if (AgentOf(type))
        AuthenticateWithAgent(type, onSuccess, fail);
    else
        fail(DeviceError(ToString(type) + " login is not valid"));
}

void LoginController::AuthenticateToken(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) {
    const auto complete = [this, onSuccess](const LoginAccessToken& accessToken) {
        onSuccess({accessToken, _tokens.RefreshToken().value(), Holder().profileFullData()});
    };
    _tokens.Exchange({this, complete}, onFailure);
}

void LoginController::AuthenticateOffline(Callback<ProfilePtr> onSuccess) {
    StoreType(Key_LastLoginAttemptData, AccountType::device);
    const auto apply = [this, onSuccess](const DataWithAccessToken& reply) {
        _isLoginInProcess.ResetValue();
        if (!Holder().profileFullData())
            Holder().SetProfileData(reply.user_profile);
        DeviceLoginController::ConnectedToAnotherAccount();
        EnterOfflineState(AccountType::device);
        onSuccess(reply.user_profile);
    };
    AgentOf(AccountType::offline)->Authenticate({this, apply}, {});
}

void LoginController::AuthenticateWithAgent(AccountType type, Callback<ProfilePtr> onSuccess, ErrorCallback onFailure) {
    const auto fail = [type, onFailure](const RequestError& error) {
        StoreType(Key_LastLoginAttemptData, type);
        onFailure(error);
    };
    const auto apply = [=, this](const DataWithAccessToken& reply) {
        if (!reply.IsComplete()) {
            fail(DeviceError("login reply is incomplete"));
            return;
        }
        OnAuthenticationSuccess(type, reply);
        onSuccess(reply.user_profile);
        // Once more, for those who began to listen because of this login.
        Holder().NotifyProfileUpdated();
    };
    AgentOf(type)->Authenticate({_requests.get(), apply}, {_requests.get(), fail});
}

void LoginController::OnAuthenticationSuccess(AccountType type, const DataWithAccessToken& reply) {
    _isLoginInProcess.ResetValue();
    // An exchange that a login overtook is not answered.
    _loginsUnderWay = 0;
    if (type != AccountType::device && type != AccountType::token)
        DeviceLoginController::ConnectedToAnotherAccount();
    // An exchange has kept its access token already.
    if (type != AccountType::token)
        _tokens.SetAccessToken(reply.access_token);
    _tokens.SetRefreshToken(reply.refresh_token);

    const ProfilePtr previous = Holder().profileFullData();
    if (previous && reply.user_profile && previous->id != reply.user_profile->id) {
        emit onAccountSwitched(type);
        _isAuthenticated = false;
    }
    if (type != AccountType::token)
        StoreType(Key_LastLoginData, type);
    Holder().SetProfileData(reply.user_profile);

    if (!std::exchange(_isAuthenticated, true)) {
        emit onAuthenticated(type);
        if (reply.is_new)
            emit onNewAccountCreated(reply.user_profile);
    }
    if (!std::exchange(_isLoggedIn, true))
        emit onLogin(type);
    LocalData::DeleteData(Key_LastLoginAttemptData);
    _retryDelay = 0;
    StopRetrying();
    if (std::exchange(_readPending, false))
        ReadAccountAgain();
}

void LoginController::EnterOfflineState(AccountType reportedType) {
    _isAuthenticated = false;
    if (!std::exchange(_isLoggedIn, true))
        emit onLogin(reportedType);
}

void LoginController::Link(AccountType type, Callback<PlayerSynAccountData> onSuccess, ErrorCallback onFailure) {
    const auto apply = [this, type, onSuccess](const PlayerSynAccountData& data) {
        DeviceLoginController::ConnectedToAnotherAccount();
        if (StoredType(Key_LastLoginData) == AccountType::device)
            StoreType(Key_LastLoginData, type);
        MarkLinked(type, true);
        SettleLink(type);
        _unansweredLinks.erase(type);
        _awaitedLinks.erase(type);
        onSuccess(data);
    };
    if (auto* agent = AgentFor("link", type, onFailure)) {
        NoteUnsettledLink(type, /*linking=*/true);
        _unansweredLinks.erase(type);
        // The profile that shows the link made has been taken already, as a reply's link would have been.
        const auto made = [onSuccess] { onSuccess({}); };
        agent->Link(AccessToken(), {_requests.get(), apply}, CheckingAfter(type, onFailure, made),
                    NoteUnanswered(type));
    }
}

void LoginController::Unink(AccountType type, Callback<UnlinkData> onSuccess, ErrorCallback onFailure) {
    const auto apply = [this, type, onSuccess](const UnlinkData& data) {
        MarkLinked(type, false);
        StopLoggingInWith(type);
        SettleLink(type);
        _unansweredLinks.erase(type);
        _awaitedLinks.erase(type);
        onSuccess(data);
    };
    if (auto* agent = AgentFor("unlink", type, onFailure)) {
        NoteUnsettledLink(type, /*linking=*/false);
        _unansweredLinks.erase(type);
        const auto made = [onSuccess] { onSuccess({}); };
        agent->Unlink(AccessToken(), {_requests.get(), apply}, CheckingAfter(type, onFailure, made),
                      NoteUnanswered(type));
    }
}

void LoginController::Sync(AccountType type, Callback<PlayerSynAccountData> onSuccess, ErrorCallback onFailure,
                           const SyncPropertySet& properties) {
    const auto apply = [onSuccess](const PlayerSynAccountData& data) {
        if (!data.name.isEmpty())
            Holder().UpdateName(data.name);
        if (!data.avatar.isEmpty())
            Holder().UpdateAvatar(data.avatar);
        onSuccess(data);
    };
    if (auto* agent = AgentFor("sync", type, onFailure))
        agent->Sync(AccessToken(), {_requests.get(), apply}, CheckingAfter(std::nullopt, onFailure), properties);
}

void LoginController::Logout(LogoutType logoutType) {
    const bool forget = logoutType == LogoutType::reloginNotAllowed;
    if (forget)
        _isLoggedIn = false;
    _isAuthenticated = false;
    if (const AccountType last = StoredType(Key_LastLoginData); last != AccountType::none) {
        for (const auto& agent : _loginAgents)
            agent->OnLogout(last, logoutType);
    }
    StopRetrying();
    _nextRead.Cancel();
    if (forget) {
        _requests = std::make_unique<QObject>();
        _loginsUnderWay = 0;
        _readPending = false;
        _accountGone = false;
        _retryDelay = 0;
        _isLoginInProcess.ResetValue();
        _tokens.Clear();
        LocalData::DeleteData(Key_LastLoginAttemptData);
        LocalData::DeleteData(Key_LastLoginData);
        // Without the tokens nothing is left to settle them with.
        LocalData::DeleteData(Key_UnsettledLinks);
        LocalData::DeleteData(Key_DeletionUnanswered);
        _unansweredLinks.clear();
        _awaitedLinks.clear();
    }
    emit onLogout(logoutType);
}

bool LoginController::IsLoggingIn() const {
    return !_isAuthenticated && (_loginsUnderWay > 0 || _retry.IsPending()) && _online;
}

void LoginController::SetLoginsUnderWay(int change) {
    _loginsUnderWay = std::max(0, _loginsUnderWay + change);
    NoteLoggingIn();
}

void LoginController::NoteLoggingIn() {
    if (const bool now = IsLoggingIn(); std::exchange(_wasLoggingIn, now) != now)
        emit onLoggingInChanged();
}

void LoginController::RetryLater() {
    // A guest is known by the device, so that asking again cannot make a second account; another method is asked
    // again only by its refresh token, since a fresh login would open the social network's sign-in.
    const bool silent = TypeToLogInWith() == AccountType::device || _tokens.HasUsableRefreshToken();
    if (_isAuthenticated || _retry.IsPending() || !silent || !PrivacyPolicy::IsPrivacyPolicyAccepted() ||
        !InternetConnectionTester::IsInternetConnectionAvailable()) {
        NoteLoggingIn();
        return;
    }
    _retryDelay = _retryDelay > 0 ? std::min(2 * _retryDelay, longestRetryDelay) : firstRetryDelay;
    Log::Info(QString("logging in again in %1 s").arg(_retryDelay));
    _retry = Clock::After(_retryDelay, {_requests.get(), [this] { RetryLogin(); }}, TimeBase::Real);
    NoteLoggingIn();
}

void LoginController::RetryLogin() {
    NoteLoggingIn();
    if (_isAuthenticated || !InternetConnectionTester::IsInternetConnectionAvailable())
        return;
    if (TypeToLogInWith() == AccountType::device) {
        AuthenticateWithLastLoginData({}, {}, /*useTokenIfAvailable=*/true);
        return;
    }
    if (!_tokens.HasUsableRefreshToken())
        return;
    const auto applyToken = [this](const DataWithAccessToken& reply) {
        SetLoginsUnderWay(-1);
        OnAuthenticationSuccess(AccountType::token, reply);
    };
    const auto failed = [this](const RequestError& error) {
        SetLoginsUnderWay(-1);
        if (IsDeletionUnanswered())
            OnExchangeFailedAfterDeletion(error);
        else
            RetryLater();
    };
    SetLoginsUnderWay(+1);
    AuthenticateToken({this, applyToken}, {this, failed});
}

void LoginController::StopRetrying() {
    _retry.Cancel();
    NoteLoggingIn();
}

ErrorCallback LoginController::CheckingAfter(std::optional<AccountType> linkOrUnlink, const ErrorCallback& onFailure,
                                             std::function<void()> onMade) {
    return {this, [this, linkOrUnlink, onFailure, onMade](const RequestError& error) {
                if (linkOrUnlink && onMade && _unansweredLinks.contains(*linkOrUnlink)) {
                    // The server may have carried it out, or may still do so: its profile tells.
                    _awaitedLinks[*linkOrUnlink] = {onMade, [onFailure, error] { onFailure(error); }};
                    ReadAccountAgain();
                    return;
                }
                if (linkOrUnlink)
                    _unansweredLinks.erase(*linkOrUnlink);
                if (LeavesOutcomeOpen(error))
                    ReadAccountAgain();
                else if (linkOrUnlink)
                    SettleLink(*linkOrUnlink);
                onFailure(error);
            }};
}

Callback<> LoginController::NoteUnanswered(AccountType type) {
    return {_requests.get(), [this, type] { _unansweredLinks.insert(type); }};
}

void LoginController::TellAwaitedLink(AccountType type, bool made) {
    _unansweredLinks.erase(type);
    // Taken out first: what the caller does may start another.
    if (auto awaited = _awaitedLinks.extract(type))
        made ? awaited.mapped().made() : awaited.mapped().notMade();
}

void LoginController::SetDeletionUnanswered(bool unanswered) {
    if (unanswered)
        LocalData::SaveString(Key_DeletionUnanswered, "true");
    else
        LocalData::DeleteData(Key_DeletionUnanswered);
}

bool LoginController::IsDeletionUnanswered() const {
    return !LocalData::GetString(Key_DeletionUnanswered).isEmpty();
}

void LoginController::OnExchangeFailedAfterDeletion(const RequestError& error) {
    if (!TakeAsGone(error))
        RetryLater();
}

void LoginController::AskWhetherAccountIsGone(Callback<> onNotGone) {
    const auto failed = [this, onNotGone](const RequestError& error) {
        if (!TakeAsGone(error))
            onNotGone();
    };
    _tokens.Exchange({this, [onNotGone](const LoginAccessToken&) { onNotGone(); }}, {this, failed});
}

bool LoginController::TakeAsGone(const RequestError& error) {
    // A refresh token that is still good and refused belongs to no account any more.
    if (error.GetErrorCode() != refusedStatus || !IsDeletionUnanswered())
        return false;
    Log::Info("the account was deleted after all");
    if (!std::exchange(_accountGone, true))
        emit onAccountGone();
    return true;
}

void LoginController::ReadAccountAgain() {
    _nextRead.Cancel();
    _readsLeft = int(std::size(readAgainDelays));
    ReadAccount();
}

void LoginController::ReadAccount() {
    // Without a login the next one reads the profile, and the links with it.
    if (!_isAuthenticated) {
        _readPending = true;
        return;
    }
    const auto take = [this](const ProfilePtr& profile) {
        const ProfilePtr held = Holder().profileFullData();
        const bool read = profile && held && profile->id == held->id;
        if (read) {
            // The records first, so that those who hear of the profile find them as they are.
            const std::vector<AccountType> made = TakeLinksOf(profile);
            Holder().SetProfileData(profile);
            for (const AccountType type : made)
                TellAwaitedLink(type, true);
        }
        // A request given up on is no longer carried out by now.
        if (_readsLeft == 0 && read) {
            StoreUnsettledLinks({});
            while (!_awaitedLinks.empty())
                TellAwaitedLink(_awaitedLinks.begin()->first, false);
        }
        if (_readsLeft > 0) {
            const double delay = readAgainDelays[std::size(readAgainDelays) - _readsLeft--];
            _nextRead = Clock::After(delay, {_requests.get(), [this] { ReadAccount(); }}, TimeBase::Real);
        }
    };
    MainGameLogic::Profile_Package::PlayerAPI::GetPlayerProfile({}, {}).Then({_requests.get(), take});
}

std::vector<AccountType> LoginController::TakeLinksOf(const ProfilePtr& profile) {
    std::vector<AccountType> made;
    for (const auto& [type, linking] : UnsettledLinks()) {
        const bool linked = std::ranges::any_of(profile->linkedAccounts, [type](const auto& account) {
            return account.linked && account.source == ToString(type);
        });
        if (linked != linking)
            continue;
        if (linking && StoredType(Key_LastLoginData) == AccountType::device) {
            // As the link would have: from now on the social account logs the player in.
            DeviceLoginController::ConnectedToAnotherAccount();
            StoreType(Key_LastLoginData, type);
        } else if (!linking) {
            StopLoggingInWith(type, profile);
        }
        SettleLink(type);
        made.push_back(type);
    }
    return made;
}

bool LoginController::IsPreviouslyLoggedIn() const {
    return _isLoggedIn || GetAuthenticatedType() != AccountType::none;
}

AccountType LoginController::GetAuthenticatedType() const {
    return StoredType(Key_LastLoginData);
}

AccountType LoginController::GetLoggedInType() const {
    if (_isAuthenticated)
        return GetAuthenticatedType();
    return _isLoggedIn ? AccountType::offline : AccountType::none;
}

ILoginAgent* LoginController::AgentOf(AccountType type) const {
    const auto agent = std::ranges::find(_loginAgents, type, &ILoginAgent::GetAccountType);
    return agent == _loginAgents.end() ? nullptr : agent->get();
}

ILoginAgent* LoginController::AgentFor(const QString& operation, AccountType type,
                                       const ErrorCallback& onFailure) const {
    ILoginAgent* agent = AgentOf(type);
    if (!agent)
        onFailure(DeviceError(QString("Can't %1 %2 account").arg(operation, ToString(type))));
    return agent;
}

} // namespace KelvoPlugins::LoginSystem
