#pragma once

#include "services/login/agents/SharedAttempt.h"

#include <QObject>

struct HttpResponse;

namespace KelvoPlugins::LoginSystem::LoginAgents {

/// A login through another company's account. The subclass gets a credential from that company's sign-in, and this
/// class presents it to the maker's API.
class ASocialLoginAgent : public QObject, public ILoginAgent {
public:
    void Authenticate(Callback<DataWithAccessToken> onSuccess, ErrorCallback onFailure) final;
    void Link(const OptionalToken& accessToken, Callback<PlayerSynAccountData> onSuccess, ErrorCallback onFailure,
              Callback<> onUnanswered) final;
    void Unlink(const OptionalToken& accessToken, Callback<UnlinkData> onSuccess, ErrorCallback onFailure,
                Callback<> onUnanswered) final;
    void Sync(const OptionalToken& accessToken, Callback<PlayerSynAccountData> onSuccess, ErrorCallback onFailure,
              const SyncPropertySet& properties) final;

protected:
    enum class Purpose { Login, Link, Sync };

    /// How this agent words the failures that happen on the device.
    struct FailureTexts {
        QString loginWithoutLinks;
        QString login;
        QString link;
        QString sync;
    };

    explicit ASocialLoginAgent(FailureTexts texts) : _texts(std::move(texts)) {}

    void ClearLoginBusyFlag() { _login.ClearBusyFlag(); }

private:
    virtual void ObtainCredential(Purpose purpose, Callback<QString> onCredential, ErrorCallback onFailure) = 0;
    virtual QString LoginPath() const = 0;
    virtual RequestError UnlinkError(const HttpResponse& response) const = 0;

    /// Gets what a link or a sync has to present: the credential and the player's country.
    void WithCredentialAndCountry(Purpose purpose, Callback<QString, QString> onReady, ErrorCallback onFailure);

    const FailureTexts _texts;
    SharedAttempt<DataWithAccessToken> _login;
    SharedAttempt<PlayerSynAccountData> _link;
    SharedAttempt<UnlinkData> _unlink;
};

} // namespace KelvoPlugins::LoginSystem::LoginAgents
