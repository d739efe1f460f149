#pragma once

#include "platform/signin/ISocialNetwork.h"
#include "services/login/agents/ASocialLoginAgent.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// Logs in through the social network. It keeps that network's token, encrypted, and renews it in its last day.
class FacebookLoginController : public ASocialLoginAgent {
public:
    explicit FacebookLoginController(std::unique_ptr<ISocialNetwork> network = ISocialNetwork::Create());

    void OnLogout(AccountType authenticatedAccount, LogoutType logoutType) override;
    AccountType GetAccountType() const override { return AccountType::fb; }

private:
    /// What the network's login dialog hands on to the login.
    struct FbLoginToAppResult {
        bool isLogin = false; ///< The network has a logged-in player once the dialog has closed.
        std::optional<SocialLoginResult> loginResult; ///< None when the network was not set up.
    };

    void ObtainCredential(Purpose purpose, Callback<QString> onCredential, ErrorCallback onFailure) override;
    QString LoginPath() const override;
    RequestError UnlinkError(const HttpResponse& response) const override;

    /// The network's current token, after its login dialog if there is none.
    void LoginToFBApp(Purpose purpose, Callback<QString> onToken, ErrorCallback onFailure);
    void GetStoredFacebookAccessToken(Callback<QString> onToken, Callback<> onNone);
    void RefreshFacebookToken(Callback<QString> onToken, Callback<> onNone);

    const std::unique_ptr<ISocialNetwork> _network;
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
