#pragma once

#include "screens/login/LoginAreaManager.h"
#include "services/login/LoginRecords.h"

/// A login without buttons: after the privacy prompt it tries the games service, and falls back on a guest account.
class AutoGoogleLoginHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoginAreaManager* loginAreaManager MEMBER _loginAreaManager)
public:
    /// Makes its item persistent, since the logins end after the main menu has loaded.
    Q_INVOKABLE void StartAutoLogin();
    void LoginWithDevice();
    void LoginWithGoogle();

protected:
    void OnStart() override;

private:
    void HandlePolicyAccepted();
    void HandleAuthenticated();
    void HandleAuthenticationFailed(KelvoPlugins::AccountType type);

    QPointer<LoginAreaManager> _loginAreaManager;
};
