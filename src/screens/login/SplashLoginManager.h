#pragma once

#include "engine/scene/SceneComponent.h"

/// Decides between a returning player and one who must log in, and takes a logged-in player to the main menu.
class SplashLoginManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Set by the main menu, and cleared when a login is required again.
    static inline bool isLoggedIn = false;

    void HandleLoadingNewScene();
    static bool IsPreviousLoginAvailable();
    Q_INVOKABLE void LoginRequired();
    /// Presets a match of two pawns each against the computer.
    static void OnUserAcceptGame();

signals:
    void loginRequiredEvent();
    void loginNotRequiredEvent();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HandleFirstTimeLogin(bool isFirst);
    void OnAuthFailed();
};
