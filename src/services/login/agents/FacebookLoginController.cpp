#include "services/login/agents/FacebookLoginController.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/storage/ProtectedValues.h"
#include "services/config/Links.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {
namespace {

constexpr auto Key_FacebookLoginData = "FacebookLoginData";
constexpr qint64 secondsPerDay = 24 * 60 * 60;

struct FacebookAccessToken {
    QString token;
    QString expireTime;
    JSON_RECORD(token, expireTime)
};

struct FacebookLoginData {
    bool isFacebookLoggedIn = false;
    FacebookAccessToken facebookAccessToken;
    JSON_RECORD(isFacebookLoggedIn, facebookAccessToken)
};

FacebookLoginData StoredOr(const FacebookLoginData& fallback) {
    return ProtectedValues::GetRecord<FacebookLoginData>(Key_FacebookLoginData).value_or(fallback);
}

void Store(const SocialToken& token, bool refreshed) {
    FacebookLoginData record = StoredOr({.isFacebookLoggedIn = refreshed});
    record.facebookAccessToken = {token.text, token.expiry.toUTC().toString(Qt::ISODate)};
    ProtectedValues::SetRecord(Key_FacebookLoginData, record);
}

} // namespace

FacebookLoginController::FacebookLoginController(std::unique_ptr<ISocialNetwork> network)
    : ASocialLoginAgent({.loginWithoutLinks = "links not updated yet",
                         .login = "response is null",
                         .link = "facebook Link Failed",
                         .sync = "error while sending request to facebook"}),
      _network(std::move(network)) {
    _network->Initialize({this, [this] { _network->ActivateApp(); }});
}

void FacebookLoginController::OnLogout(AccountType, LogoutType logoutType) {
    if (logoutType == LogoutType::reloginNotAllowed)
        ProtectedValues::DeleteKey(Key_FacebookLoginData);
}

void FacebookLoginController::ObtainCredential(Purpose purpose, Callback<QString> onCredential,
                                               ErrorCallback onFailure) {
    const auto askNetwork = [=, this] { LoginToFBApp(purpose, onCredential, onFailure); };
    if (purpose == Purpose::Login)
        askNetwork();
    else
        GetStoredFacebookAccessToken(onCredential, {this, askNetwork});
}

QString FacebookLoginController::LoginPath() const {
    return Links::suffix_fb_login;
}

RequestError FacebookLoginController::UnlinkError(const HttpResponse& response) const {
    return Rest::ErrorOf(response, response.reason);
}

void FacebookLoginController::LoginToFBApp(Purpose purpose, Callback<QString> onToken, ErrorCallback onFailure) {
    const auto conclude = [=, this](const FbLoginToAppResult& outcome) {
        if (const auto token = outcome.isLogin ? _network->CurrentToken() : std::nullopt) {
            Store(*token, /*refreshed=*/false);
            onToken(token->text);
            return;
        }
        const QString error = outcome.loginResult ? outcome.loginResult->error : "login result is null";
        Log::Info(error);
        onFailure(DeviceError(purpose == Purpose::Login ? "fb login failed " : error));
    };
    if (const auto token = _network->CurrentToken())
        onToken(token->text);
    else if (!_network->IsInitialized())
        conclude({});
    else
        _network->LogIn({"public_profile", "email", "user_friends"},
                        {this, [this, conclude](const SocialLoginResult& result) {
                             conclude({_network->CurrentToken().has_value(), result});
                         }});
}

void FacebookLoginController::GetStoredFacebookAccessToken(Callback<QString> onToken, Callback<> onNone) {
    const FacebookAccessToken stored = StoredOr({}).facebookAccessToken;
    if (stored.token.isEmpty() || stored.expireTime.isEmpty()) {
        Log::Info("Access token not found");
        onNone();
        return;
    }
    // Zero, and so expired, for an unreadable time.
    const qint64 secondsLeft = Clock::Now().secsTo(QDateTime::fromString(stored.expireTime, Qt::ISODate));
    if (secondsLeft <= 0) {
        RefreshFacebookToken(onToken, onNone);
        return;
    }
    if (secondsLeft <= secondsPerDay) {
        if (!_network->CurrentToken())
            ProtectedValues::DeleteKey(Key_FacebookLoginData);
        RefreshFacebookToken({}, {});
    }
    onToken(stored.token);
}

void FacebookLoginController::RefreshFacebookToken(Callback<QString> onToken, Callback<> onNone) {
    const auto conclude = [=, this](const SocialLoginResult& result) {
        if (result.token && _network->CurrentToken()) {
            Store(*result.token, /*refreshed=*/true);
            onToken(result.token->text);
            return;
        }
        Log::Warning(result.token ? "player not logged in" : result.error);
        onNone();
    };
    _network->RefreshToken({this, conclude});
}

} // namespace KelvoPlugins::LoginSystem::LoginAgents
