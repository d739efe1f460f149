#include "services/login/agents/LoginRequest.h"

#include "services/Service.h"
#include "services/config/Links.h"
#include "services/login/Country.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

void SendLoginRequest(const QString& path, const HttpFields::value_type& credential, const QString& noResponseText,
                      Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) {
    const auto read = [=](const HttpResponse& response) {
        const auto reply = Json::Read<DataWithAccessToken>(response.body);
        if (!response.IsSuccess())
            onFailure(Rest::ErrorOf(response, noResponseText));
        else if (response.body.isEmpty())
            onFailure(DeviceError("response data is empty"));
        else if (!reply || !reply->IsComplete())
            onFailure(Rest::ParseError());
        else
            onSuccess(*reply);
    };
    const auto send = [=](const QString& country) {
        Rest::Send(Rest::AnonymousRequest(HttpMethod::Post, path, {{Fields::country, country}, credential}), read);
    };
    Utility::Country::GetCountry({ServiceRoot(), send});
}

bool RequireLinks(const QString& failureText, const ErrorCallback& onFailure) {
    const bool known = Links::IsLinksUpdated();
    if (!known)
        onFailure(DeviceError(failureText));
    return known;
}

} // namespace KelvoPlugins::LoginSystem::LoginAgents
