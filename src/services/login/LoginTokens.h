#pragma once

#include "engine/time/Clock.h"
#include "services/login/LoginRecords.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>

namespace KelvoPlugins::LoginSystem {

/// Keeps the access token and the refresh token, encrypted between runs, and renews them before they run out.
class LoginTokens : public QObject {
    Q_OBJECT
public:
    /// Where each token is kept between runs, encrypted.
    static constexpr const char* Key_LoginAccessToken = "loginAccessToken";
    static constexpr const char* Key_RefreshToken = "refreshToken";

    /// When there is none but a refresh token is held, this starts an exchange for the next caller's sake.
    OptionalToken AccessToken();
    OptionalToken RefreshToken();
    /// A token counts as expired a minute early.
    bool HasUsableRefreshToken();

    /// Each stores the token and schedules its renewal.
    void SetAccessToken(const LoginAccessToken& token);
    void SetRefreshToken(const LoginAccessToken& token);
    void Clear();

    /// Buys a new access token with the refresh token and keeps it.
    /// No answer comes if the refresh token is replaced or cleared meanwhile.
    void Exchange(Callback<LoginAccessToken> onSuccess, ErrorCallback onFailure);

signals:
    /// Only a new login brings a new refresh token.
    void refreshTokenExpiring();

private:
    struct Slot {
        const char* key;
        const char* name;
        /// The renewal's delayed call, by which it is known and cancelled.
        const char* renewal;
        void (LoginTokens::*renew)();
        OptionalToken token;
    };

    static OptionalToken Read(Slot& slot);
    void Write(Slot& slot, const LoginAccessToken& token);
    /// Each asks the server for the time and then schedules its token's renewal shortly before it runs out.
    void RefreshAccessTokenOnExpiry();
    void RefreshRefreshTokenOnExpiry();
    void ScheduleRenewal(Slot& slot, qint64 serverTime);
    void RefreshAccessToken();
    void RefreshRefreshToken();
    void AbandonExchanges();

    Slot _access{Key_LoginAccessToken, "access", "RefreshAccessToken", &LoginTokens::RefreshAccessToken};
    Slot _refresh{Key_RefreshToken, "refresh", "RefreshRefreshToken", &LoginTokens::RefreshRefreshToken};
    /// Receives the replies to exchanges of the refresh token that is held now.
    std::unique_ptr<QObject> _exchanges = std::make_unique<QObject>();
    int _exchangesInFlight = 0;
};

} // namespace KelvoPlugins::LoginSystem
