#include "services/login/agents/GoogleLoginController.h"

#include "engine/core/Log.h"
#include "platform/net/Http.h"
#include "services/config/Links.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {
namespace {

constexpr auto loginFailed = "Google Login Fail";

} // namespace

GoogleLoginController::GoogleLoginController(std::unique_ptr<IGamesService> service)
    : ASocialLoginAgent({.loginWithoutLinks = "Links are not updated yet",
                         .login = loginFailed,
                         .link = "google link failed",
                         .sync = "Google Sync Failed"}),
      _service(std::move(service)) {}

void GoogleLoginController::OnLogout(AccountType, LogoutType logoutType) {
    if (logoutType != LogoutType::reloginNotAllowed)
        return;
    ClearLoginBusyFlag();
    _googleServiceCanBeUsed = false;
}

void GoogleLoginController::ObtainCredential(Purpose purpose, Callback<QString> onCredential, ErrorCallback onFailure) {
    const auto processAuthentication = [=, this](SignInStatus status) {
        ProcessAuthentication(status, purpose, onCredential, onFailure);
    };
    if (_googleServiceCanBeUsed)
        LoginInManually(purpose, onCredential, onFailure);
    else if (purpose == Purpose::Login)
        _service->SignInSilently({this, processAuthentication});
    else
        _service->SignInManually({this, processAuthentication});
}

QString GoogleLoginController::LoginPath() const {
    return Links::suffix_google_login;
}

RequestError GoogleLoginController::UnlinkError(const HttpResponse& response) const {
    Log::Info(QString("Google Unlink failed , response is null : ") + (response.Received() ? "False" : "True"));
    return DeviceError("unlink failed");
}

void GoogleLoginController::ProcessAuthentication(SignInStatus status, Purpose purpose, Callback<QString> onCode,
                                                  ErrorCallback onFailure) {
    _googleServiceCanBeUsed = status == SignInStatus::Success;
    Log::Info(_googleServiceCanBeUsed ? "Auth success." : "Auth Failed." + StatusName(status));
    if (_googleServiceCanBeUsed)
        LoginInManually(purpose, onCode, onFailure);
    else
        onFailure(DeviceError(SignInFailureText(purpose, status)));
}

void GoogleLoginController::LoginInManually(Purpose purpose, Callback<QString> onCode, ErrorCallback onFailure) {
    const auto check = [=](const QString& code) {
        if (code.isEmpty())
            onFailure(DeviceError(EmptyCodeText(purpose)));
        else
            onCode(code);
    };
    _service->RequestServerSideAccess({this, check});
}

QString GoogleLoginController::SignInFailureText(Purpose purpose, SignInStatus status) {
    if (purpose == Purpose::Login)
        return loginFailed;
    const QString text = purpose == Purpose::Link ? "Link failed because got status %1"
                                                  : "sync failed because got %1 status while syncing";
    return text.arg(StatusName(status));
}

QString GoogleLoginController::EmptyCodeText(Purpose purpose) {
    if (purpose == Purpose::Login)
        return loginFailed;
    return purpose == Purpose::Link ? "Got empty token" : "google token received is null or empty";
}

} // namespace KelvoPlugins::LoginSystem::LoginAgents
