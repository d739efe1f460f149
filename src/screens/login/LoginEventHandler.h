#pragma once

#include "engine/scene/SceneComponent.h"

/// Passes the outcome of each login on to its scene.
class LoginEventHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
signals:
    void loginSuccessEvent();
    void loginFailEvent();

protected:
    void OnCreate() override;

private:
    void OnLoginSuccess();
    void OnLoginFail();
};
