#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/login/LoginRecords.h"

/// What the login screen's buttons do. Pressing a login button accepts the privacy policy.
class SplashUIManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The privacy policy's web page, encoded so that it can stand in a link tag; empty when there is none.
    Q_PROPERTY(QString privacyAddress READ PrivacyAddress CONSTANT)
public:
    /// Leads to the main menu whatever the login's result, since a guest can play without a server.
    Q_INVOKABLE void LoginWithDeviceID();
    Q_INVOKABLE void LoginWithFacebookID() { LogInShortly(KelvoPlugins::AccountType::fb); }
    Q_INVOKABLE void LoginWithGoogle() { LogInShortly(KelvoPlugins::AccountType::google); }
    Q_INVOKABLE void OnClickPrivacyPolicy();

    static QString PrivacyAddress();

private:
    void LogInShortly(KelvoPlugins::AccountType type);
};
