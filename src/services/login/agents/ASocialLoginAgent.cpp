/*
 * Runs login, link, unlink and sync for a social account type. An operation checks its
 * preconditions, obtains a credential (and for link and sync a country, while unlink needs
 * neither), sends the request and turns the response into success or failure. Login, link and
 * unlink pass the outcome through a member that callers join, whereas sync answers its caller
 * directly. Link and unlink also report a failure that leaves open whether the server acted.
 */
#include "services/login/agents/ASocialLoginAgent.h"

#include "platform/net/Reachability.h"
#include "services/config/Links.h"
#include "services/login/Country.h"
#include "services/login/agents/LoginRequest.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {
namespace {

/// Fails, and answers false, unless a request can be made on the player's behalf.
bool RequireAccount(const OptionalToken& accessToken, const QString& noTokenText, const ErrorCallback& onFailure) {
    if (accessToken)
        return RequireLinks("links not updated yet", onFailure);
    onFailure(DeviceError(noTokenText));
    return false;
}

/// Tells `onUnanswered` of a failure that leaves open whether the server carried the request out: it went out, and
/// no answer came, or one that cannot be read.
std::function<void(const HttpResponse&)> Unanswered(const Callback<>& onUnanswered) {
    // Without a network the request does not go out.
    const bool sent = Reachability::IsReachable();
    // The network state is taken when the handler is made, not when the response comes, so
    // Unanswered has to be called right before the request is sent.
    return [sent, onUnanswered](const HttpResponse& response) {
        // An error status is a clear answer and is not reported. A success status counts as open
        // because the handler is called for one only when its body could not be read.
        if (sent && (!response.Received() || response.IsSuccess()))
            onUnanswered();
    };
}

HttpFields SyncQuery(const SyncPropertySet& properties) {
    HttpFields query;
    // Each chosen property adds an entry under the same field name: name and email give two
    // entries, all gives three, and an empty set leaves the query empty.
    for (const auto& [property, name] : {std::pair{SyncProperties::name, Fields::name},
                                         {SyncProperties::avatar, Fields::avatar},
                                         {SyncProperties::email, Fields::email}}) {
        if (properties.contains(property) || properties.contains(SyncProperties::all))
            query.emplace_back(Fields::fields, name);
    }
    return query;
}

} // namespace

void ASocialLoginAgent::Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) {
    // Join comes last, because a failed check answers the caller directly and must not leave its
    // callbacks joined to a login that does not start. When Join answers false, this call sends
    // nothing.
    if (!RequireLinks(_texts.loginWithoutLinks, onFailure) || !_login.Join(onSuccess, onFailure))
        return;
    const auto send = [this](const QString& credential) {
        SendLoginRequest(LoginPath(), {Fields::token, credential}, _texts.login, _login.OnSuccess(),
                         _login.OnFailure());
    };
    ObtainCredential(Purpose::Login, {this, send}, _login.OnFailure());
}

void ASocialLoginAgent::Link(const OptionalToken& accessToken, Callback<PlayerSynAccountData> onSuccess,
                             ErrorCallback onFailure, Callback<> onUnanswered) {
    if (!RequireAccount(accessToken, _texts.link, onFailure) || !_link.Join(onSuccess, onFailure))
        return;
    // The access token is copied, so the request carries the one passed to Link even if it is
    // replaced while the credential and country are fetched.
    const auto send = [this, accessToken, onUnanswered](const QString& credential, const QString& country) {
        const auto request = Rest::RequestWithToken(accessToken->token, HttpMethod::Post,
                                                    Links::suffix_account_link + ToString(GetAccountType()),
                                                    {{Fields::country, country}, {Fields::token, credential}});
        const auto read = [this, tellIfOpen = Unanswered(onUnanswered)](const HttpResponse& response) {
            if (!response.IsSuccess()) {
                // Told before the failure, so that whoever handles the failure can already know
                // that the outcome is open.
                tellIfOpen(response);
                _link.OnFailure()(Rest::ErrorOf(response, _texts.link));
            } else if (auto reply = Json::Read<PlayerSynAccountData>(response.body)) {
                _link.OnSuccess()(std::move(*reply));
            } else {
                tellIfOpen(response);
                _link.OnFailure()(Rest::ParseError());
            }
        };
        Http::Send(request, {this, read});
    };
    WithCredentialAndCountry(Purpose::Link, {this, send}, _link.OnFailure());
}

void ASocialLoginAgent::Unlink(const OptionalToken& accessToken, Callback<UnlinkData> onSuccess,
                               ErrorCallback onFailure, Callback<> onUnanswered) {
    if (!RequireAccount(accessToken, "access token invalid", onFailure) || !_unlink.Join(onSuccess, onFailure))
        return;
    // The request goes out at once, so the network state is taken here and not inside a later step
    // as in Link.
    const auto read = [this, tellIfOpen = Unanswered(onUnanswered)](const HttpResponse& response) {
        if (!response.IsSuccess()) {
            tellIfOpen(response);
            _unlink.OnFailure()(UnlinkError(response));
        } else if (const auto reply = Json::Read<UnlinkData>(response.body)) {
            _unlink.OnSuccess()(*reply);
        } else {
            tellIfOpen(response);
            _unlink.OnFailure()(Rest::ParseError());
        }
    };
    const QString path = Links::suffix_account_unlink + ToString(GetAccountType());
    Http::Send(Rest::RequestWithToken(accessToken->token, HttpMethod::Post, path), {this, read});
}

void ASocialLoginAgent::Sync(const OptionalToken& accessToken, Callback<PlayerSynAccountData> onSuccess,
                             ErrorCallback onFailure, const SyncPropertySet& properties) {
    if (!RequireAccount(accessToken, _texts.sync, onFailure))
        return;
    const auto read = [=, this](const HttpResponse& response) {
        if (!response.IsSuccess())
            onFailure(Rest::ErrorOf(response, _texts.sync));
        else if (const auto reply = Json::Read<PlayerSynAccountData>(response.body))
            onSuccess(*reply);
        else
            onFailure(DeviceError("error in parsing response. response:\n " + response.Text()));
    };
    // Captures by value, since properties is a reference parameter and the caller's set may be
    // gone when the credential arrives.
    const auto send = [=, this](const QString& credential, const QString& country) {
        const QString path =
            Url::WithQuery(Links::suffix_account_sync + ToString(GetAccountType()), SyncQuery(properties));
        const HttpFields form = {{Fields::token, credential}, {Fields::country, country}};
        Http::Send(Rest::RequestWithToken(accessToken->token, HttpMethod::Post, path, form), {this, read});
    };
    WithCredentialAndCountry(Purpose::Sync, {this, send}, onFailure);
}

void ASocialLoginAgent::WithCredentialAndCountry(Purpose purpose, Callback<QString, QString> onReady,
                                                 ErrorCallback onFailure) {
    // The credential comes first, so a failure there ends the operation before a country is asked
    // for. The country step has no failure path: onReady depends on GetCountry calling back.
    const auto addCountry = [this, onReady](const QString& credential) {
        Utility::Country::GetCountry({this, [=](const QString& country) { onReady(credential, country); }});
    };
    ObtainCredential(purpose, {this, addCountry}, onFailure);
}

} // namespace KelvoPlugins::LoginSystem::LoginAgents
