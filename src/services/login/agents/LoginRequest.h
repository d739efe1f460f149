#pragma once

#include "platform/net/Url.h"
#include "services/login/LoginRecords.h"
#include "services/rest/RequestCallbacks.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// Posts the player's country and a credential to a login route. Only a reply with both tokens and a profile succeeds.
void SendLoginRequest(const QString& path, const HttpFields::value_type& credential, const QString& noResponseText,
                      Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure);

/// Fails with the given text, and answers false, while the addresses are not known.
[[nodiscard]] bool RequireLinks(const QString& failureText, const ErrorCallback& onFailure);

} // namespace KelvoPlugins::LoginSystem::LoginAgents
