#include "services/login/agents/TokenLoginController.h"

#include "services/Service.h"
#include "services/config/Links.h"
#include "services/login/agents/LoginRequest.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::LoginControllers::LoginAgents {

void TokenLoginController::RefreshAccessToken(const LoginAccessToken& refreshToken,
                                              Callback<LoginAccessToken> onSuccess, ErrorCallback onFailure) {
    if (!LoginSystem::LoginAgents::RequireLinks("Links are not updated", onFailure))
        return;
    const auto check = [=](const LoginAccessToken& accessToken) {
        if (accessToken.token.isEmpty())
            onFailure(Rest::ParseError());
        else
            onSuccess(accessToken);
    };
    const auto request = Rest::AnonymousRequest(HttpMethod::Post, Links::suffix_refresh_token,
                                                {{Fields::refresh_token, refreshToken.token}});
    Rest::Fetch<LoginAccessToken>(request, "Error Getting Access Token", {ServiceRoot(), check}, onFailure);
}

} // namespace KelvoPlugins::LoginControllers::LoginAgents
