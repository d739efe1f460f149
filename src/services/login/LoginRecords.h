#pragma once

#include "services/records/ProfileFullData.h"

#include <set>

namespace KelvoPlugins {

enum class AccountType { none, offline, token, device, fb, google, apple };

/// The enumerator's name, by which messages, routes and linked accounts know the type.
QString ToString(AccountType type);

enum class LogoutType {
    /// The player is forgotten.
    reloginNotAllowed = 1,
    /// The network is gone; the login comes back with it.
    reloginAllowed = 2
};

namespace Models {

struct LoginAccessToken {
    QString token;
    /// Unix time.
    qint64 expires = 0;
    JSON_RECORD(token, expires)

    bool operator==(const LoginAccessToken&) const = default;
};

/// The reply to every login request.
struct DataWithAccessToken {
    LoginAccessToken access_token;
    LoginAccessToken refresh_token;
    ProfilePtr user_profile;
    /// The account was created by this login.
    bool is_new = false;
    JSON_RECORD(access_token, refresh_token, user_profile, is_new)

    bool IsComplete() const;
};

} // namespace Models

namespace LoginSystem::LoginAgents {

/// What a sync copies from the social account.
enum class SyncProperties { all, name, avatar, email };

} // namespace LoginSystem::LoginAgents

using LoginSystem::LoginAgents::SyncProperties;
using Models::DataWithAccessToken;
using Models::LoginAccessToken;
using OptionalToken = std::optional<LoginAccessToken>;
using SyncPropertySet = std::set<SyncProperties>;

} // namespace KelvoPlugins
