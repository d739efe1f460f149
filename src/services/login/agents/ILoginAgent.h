#pragma once

#include "services/login/LoginRecords.h"
#include "services/rest/RequestCallbacks.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// Seconds after which an attempt that has not answered no longer holds up the next one.
inline constexpr double busyTimeLimit = 10;

/// One way to log in. Each operation calls exactly one of its callbacks, possibly at once. A link or unlink whose
/// request went out and got no readable answer calls `onUnanswered` just before its failure: the server may have
/// carried it out all the same.
class ILoginAgent {
public:
    virtual ~ILoginAgent() = default;

    virtual void Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) = 0;
    virtual void Link(const OptionalToken& accessToken, Callback<PlayerSynAccountData> onSuccess,
                      ErrorCallback onFailure, Callback<> onUnanswered) = 0;
    virtual void Unlink(const OptionalToken& accessToken, Callback<UnlinkData> onSuccess, ErrorCallback onFailure,
                        Callback<> onUnanswered) = 0;
    virtual void Sync(const OptionalToken& accessToken, Callback<PlayerSynAccountData> onSuccess,
                      ErrorCallback onFailure, const SyncPropertySet& properties) = 0;
    virtual void OnLogout(AccountType /*authenticatedAccount*/, LogoutType) {}
    virtual AccountType GetAccountType() const = 0;
};

/// A way to log in with no outside account behind it, so that there is nothing to link, unlink or sync.
class AUnlinkableLoginAgent : public ILoginAgent {
public:
    void Link(const OptionalToken&, Callback<PlayerSynAccountData>, ErrorCallback onFailure, Callback<>) final {
        onFailure(Refuse("link"));
    }
    void Unlink(const OptionalToken&, Callback<UnlinkData>, ErrorCallback onFailure, Callback<>) final {
        onFailure(Refuse("unlink"));
    }
    void Sync(const OptionalToken&, Callback<PlayerSynAccountData>, ErrorCallback onFailure,
              const SyncPropertySet&) final {
        onFailure(Refuse("sync"));
    }

private:
    virtual RequestError Refuse(const QString& operation) const = 0;
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
