#pragma once

#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "services/rest/ApiConstants.h"
#include "services/rest/RequestCallbacks.h"

/// The conventions that all clients of the maker's HTTP API share.
namespace KelvoPlugins::Rest {

/// A request to the API server on behalf of the logged-in player. The path is a suffix of Links with whatever follows
/// it; encode outside values with Url::Encode or Url::WithQuery. Without an access token it is sent all the same.
HttpRequest Request(HttpMethod method, const QString& path, HttpFields form = {});
/// The same with a given access token.
HttpRequest RequestWithToken(const QString& accessToken, HttpMethod method, const QString& path, HttpFields form = {});
/// The same without an authorization header.
HttpRequest AnonymousRequest(HttpMethod method, const QString& path, HttpFields form = {});

/// Sends on behalf of a service: the completion ends only with the services themselves.
HttpCall Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone);

/// The API's rule of success: status 200 or 304.
bool IsSuccess(const HttpResponse& response);

/// The error of a response that is no success: the server's own, or the given text with code -1 if none came.
RequestError ErrorOf(const HttpResponse& response, const QString& noResponseText);

/// The error of a successful response whose body cannot be read.
RequestError ParseError();

/// The usual exchange: a success of the HTTP client is read as T, and everything else goes to onError.
template <class T>
HttpCall Fetch(const HttpRequest& request, const QString& noResponseText, std::type_identity_t<Callback<T>> onSuccess,
               ErrorCallback onError) {
    return Send(request, [=](const HttpResponse& response) {
        if (!response.IsSuccess())
            onError(ErrorOf(response, noResponseText));
        else if (auto reply = Json::Read<T>(response.body))
            onSuccess(std::move(*reply));
        else
            onError(ParseError());
    });
}

} // namespace KelvoPlugins::Rest
