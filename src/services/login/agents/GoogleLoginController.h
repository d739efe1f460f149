#pragma once

#include "platform/signin/IGamesService.h"
#include "services/login/agents/ASocialLoginAgent.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// Logs in through the games service, with a one-time authorisation code for each request. It stores nothing.
class GoogleLoginController : public ASocialLoginAgent {
public:
    explicit GoogleLoginController(std::unique_ptr<IGamesService> service = IGamesService::Create());

    void OnLogout(AccountType authenticatedAccount, LogoutType logoutType) override;
    AccountType GetAccountType() const override { return AccountType::google; }

private:
    void ObtainCredential(Purpose purpose, Callback<QString> onCredential, ErrorCallback onFailure) override;
    QString LoginPath() const override;
    RequestError UnlinkError(const HttpResponse& response) const override;

    /// Asks the signed-in games service for a one-time code; an empty one is a failure.
    void LoginInManually(Purpose purpose, Callback<QString> onCode, ErrorCallback onFailure);
    /// The outcome of a sign-in: with success it goes on to ask for the code.
    void ProcessAuthentication(SignInStatus status, Purpose purpose, Callback<QString> onCode, ErrorCallback onFailure);
    static QString SignInFailureText(Purpose purpose, SignInStatus status);
    static QString EmptyCodeText(Purpose purpose);

    const std::unique_ptr<IGamesService> _service;
    bool _googleServiceCanBeUsed = false;
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
