#pragma once

#include "services/login/LoginRecords.h"
#include "services/rest/RequestCallbacks.h"

namespace KelvoPlugins::LoginControllers::LoginAgents {

/// Exchanges a refresh token for a new access token.
class TokenLoginController {
public:
    static void RefreshAccessToken(const LoginAccessToken& refreshToken, Callback<LoginAccessToken> onSuccess,
                                   ErrorCallback onFailure);
};

} // namespace KelvoPlugins::LoginControllers::LoginAgents
