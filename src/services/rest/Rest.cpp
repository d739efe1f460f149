/*
 * Builds the requests of the API clients in layers, each on top of the one below: the logged-in
 * form looks up the token, the token form adds the authorization header, and the anonymous form
 * joins the server prefix to the path. Responses are then judged by status and turned into a
 * RequestError.
 */
#include "services/rest/Rest.h"

#include "services/Service.h"
#include "services/config/Links.h"
#include "services/login/Login.h"

namespace KelvoPlugins::Rest {

HttpRequest Request(HttpMethod method, const QString& path, HttpFields form) {
    const auto accessToken = Login::GetAccessToken();
    // Without a login the header still goes out, with nothing after "Bearer ".
    return RequestWithToken(accessToken ? accessToken->token : QString(), method, path, std::move(form));
}

HttpRequest RequestWithToken(const QString& accessToken, HttpMethod method, const QString& path, HttpFields form) {
    HttpRequest request = AnonymousRequest(method, path, std::move(form));
    request.headers.emplace_back(ApiConstants::Authorization, ApiConstants::Bearer + accessToken);
    return request;
}

HttpRequest AnonymousRequest(HttpMethod method, const QString& path, HttpFields form) {
    return {.method = method, .url = Links::prefix_server + path, .form = std::move(form)};
}

HttpCall Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone) {
    return Http::Send(request, {ServiceRoot(), std::move(onDone)});
}

bool IsSuccess(const HttpResponse& response) {
    return response.status == 200 || response.status == 304;
}

RequestError ErrorOf(const HttpResponse& response, const QString& noResponseText) {
    if (!response.Received())
        return DeviceError(noResponseText);
    // Rest::IsSuccess takes just 200 and 304, so a caller that follows it can bring a response
    // here that the HTTP client counts as a success.
    if (response.IsSuccess())
        return RequestError(response.reason, response.status, {});
    return *Utility::HttpResponseExtension::GetErrorObject(response);
}

RequestError ParseError() {
    return DeviceError("error while parsing data");
}

} // namespace KelvoPlugins::Rest
