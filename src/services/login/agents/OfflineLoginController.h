#pragma once

#include "services/login/agents/ILoginAgent.h"

namespace KelvoPlugins::LoginControllers::LoginAgents {

/// Stands in for the device login without a network: succeeds at once, with the held profile or one named "guest".
class OfflineLoginController : public LoginSystem::LoginAgents::AUnlinkableLoginAgent {
public:
    void Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback) override;
    AccountType GetAccountType() const override { return AccountType::offline; }

private:
    RequestError Refuse(const QString& operation) const override;
};

} // namespace KelvoPlugins::LoginControllers::LoginAgents
