#pragma once

#include "services/login/agents/SharedAttempt.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// Logs in as the guest whom the server knows by this device's id.
class DeviceLoginController : public QObject, public AUnlinkableLoginAgent {
public:
    void Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) override;
    void OnLogout(AccountType, LogoutType) override { ConnectedToAnotherAccount(); }
    AccountType GetAccountType() const override { return AccountType::device; }

    /// Drops the note that a guest is logged in.
    static void ConnectedToAnotherAccount();

private:
    RequestError Refuse(const QString& operation) const override;
    /// Each answers every caller who waited for the request, in the order they asked.
    void OnDeviceLoginSuccess(const DataWithAccessToken& reply);
    void OnDeviceLoginFailure(const RequestError& error);

    SharedAttempt<DataWithAccessToken> _login;
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
