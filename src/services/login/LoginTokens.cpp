/*
 * Holds two token slots that are filled from protected storage on first read and written back on
 * change. Setting a token asks the server for the time and then schedules that slot's renewal: the
 * access token is renewed by an exchange of the refresh token, while the refresh token's turn only
 * emits a signal. Replies to exchanges arrive through a receiver object, and replacing that object
 * drops the replies still on their way.
 */
#include "services/login/LoginTokens.h"

#include "engine/core/Log.h"
#include "foundation/timing/DateAndTimeHelper.h"
#include "foundation/timing/FunctionDelay.h"
#include "platform/storage/ProtectedValues.h"
#include "services/config/Links.h"
#include "services/login/agents/TokenLoginController.h"

namespace KelvoPlugins::LoginSystem {
namespace {

// Seconds.
constexpr int expiryMargin = 60;
constexpr double renewalLead = 6;
constexpr double shortestRenewalDelay = 5;

} // namespace

OptionalToken LoginTokens::AccessToken() {
    // The count keeps repeated calls from starting a second exchange while one runs. The caller
    // gets an empty result now, and the token from a later call once the exchange has succeeded.
    if (!Read(_access) && _refresh.token && _exchangesInFlight == 0)
        RefreshAccessToken();
    return _access.token;
}

OptionalToken LoginTokens::RefreshToken() {
    return Read(_refresh);
}

bool LoginTokens::HasUsableRefreshToken() {
    const OptionalToken token = RefreshToken();
    return token && !DateAndTimeHelper::UnixTimeExpired(token->expires, expiryMargin);
}

void LoginTokens::SetAccessToken(const LoginAccessToken& token) {
    Write(_access, token);
    RefreshAccessTokenOnExpiry();
}

void LoginTokens::SetRefreshToken(const LoginAccessToken& token) {
    // Has to compare before Write overwrites the slot. The same token string with a new expiry
    // leaves running exchanges alone.
    if (!_refresh.token || _refresh.token->token != token.token)
        AbandonExchanges();
    Write(_refresh, token);
    RefreshRefreshTokenOnExpiry();
}

void LoginTokens::Clear() {
    AbandonExchanges();
    for (Slot* slot : {&_access, &_refresh}) {
        slot->token.reset();
        FunctionDelay::CancelWait(slot->renewal);
        ProtectedValues::DeleteKey(slot->key);
    }
}

void LoginTokens::Exchange(Callback<LoginAccessToken> onSuccess, ErrorCallback onFailure) {
    // This check also loads the slot, which is what allows _refresh.token to be dereferenced
    // below.
    if (!HasUsableRefreshToken()) {
        onFailure(DeviceError("Refresh token expired"));
        return;
    }
    const auto keep = [this, onSuccess](const LoginAccessToken& token) {
        // Lowered first, so that the callback already sees the exchange as finished.
        --_exchangesInFlight;
        SetAccessToken(token);
        onSuccess(token);
    };
    const auto fail = [this, onFailure](const RequestError& error) {
        --_exchangesInFlight;
        onFailure(error);
    };
    ++_exchangesInFlight;
    LoginControllers::LoginAgents::TokenLoginController::RefreshAccessToken(*_refresh.token, {_exchanges.get(), keep},
                                                                            {_exchanges.get(), fail});
}

OptionalToken LoginTokens::Read(Slot& slot) {
    if (!slot.token)
        slot.token = ProtectedValues::GetRecord<LoginAccessToken>(slot.key);
    return slot.token;
}

void LoginTokens::Write(Slot& slot, const LoginAccessToken& token) {
    if (slot.token != token)
        ProtectedValues::SetRecord(slot.key, token);
    slot.token = token;
}

void LoginTokens::RefreshAccessTokenOnExpiry() {
    DateAndTimeHelper::GetCurrentTimeInEpochFromServer(
        Links::UnixTimeUrl, {this, [this](qint64 serverTime) { ScheduleRenewal(_access, serverTime); }});
}

void LoginTokens::RefreshRefreshTokenOnExpiry() {
    DateAndTimeHelper::GetCurrentTimeInEpochFromServer(
        Links::UnixTimeUrl, {this, [this](qint64 serverTime) { ScheduleRenewal(_refresh, serverTime); }});
}

void LoginTokens::ScheduleRenewal(Slot& slot, qint64 serverTime) {
    // The token may have been cleared while the server's time was being fetched.
    if (!slot.token)
        return;
    const double now = serverTime > 0 ? serverTime : Clock::Now().toSecsSinceEpoch();
    // With 3600 seconds left the delay is 3594; with 8 left the difference is 2, which is raised
    // to 5, as is the negative one of an expired token.
    const double delay = std::max(slot.token->expires - now - renewalLead, shortestRenewalDelay);
    Log::Info(QString("refreshing %1 token in %2").arg(slot.name).arg(delay, 0, 'f', 0));
    FunctionDelay::CancelWait(slot.renewal);
    FunctionDelay::Wait(slot.renewal, {this, slot.renew}, delay);
}

void LoginTokens::RefreshAccessToken() {
    Log::Info("refreshing access token");
    if (HasUsableRefreshToken())
        Exchange({}, {});
}

void LoginTokens::RefreshRefreshToken() {
    FunctionDelay::CancelWait(_access.renewal);
    Log::Info("refreshing refresh token");
    emit refreshTokenExpiring();
}

void LoginTokens::AbandonExchanges() {
    // The old receiver's keep and fail no longer run, so the count has to be reset here, or
    // AccessToken would not start another exchange.
    _exchanges = std::make_unique<QObject>();
    _exchangesInFlight = 0;
}

} // namespace KelvoPlugins::LoginSystem
