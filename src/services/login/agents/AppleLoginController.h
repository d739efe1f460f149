#pragma once

#include "services/login/agents/ILoginAgent.h"

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// Answers everything at once with an empty result: no screen offers this account type, and no service is behind it.
class AppleLoginController : public ILoginAgent {
public:
    void Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback) override { onSuccess({}); }
    void Link(const OptionalToken&, Callback<PlayerSynAccountData> onSuccess, ErrorCallback, Callback<>) override {
        onSuccess({});
    }
    void Unlink(const OptionalToken&, Callback<UnlinkData> onSuccess, ErrorCallback, Callback<>) override {
        onSuccess({});
    }
    void Sync(const OptionalToken&, Callback<PlayerSynAccountData> onSuccess, ErrorCallback,
              const SyncPropertySet&) override {
        onSuccess({});
    }
    AccountType GetAccountType() const override { return AccountType::apple; }
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
