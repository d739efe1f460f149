#pragma once

#include "engine/scene/SceneComponent.h"

/// Fills the profile panel's name field after each login and change, and saves the name that the player types.
class LoginUIUpdater : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* profileName MEMBER profileName)
public:
    /// Puts the own name back into the field.
    Q_INVOKABLE void UpdateEditProfilePanel();
    /// A blank or unchanged name is not sent.
    Q_INVOKABLE void SaveName();

protected:
    void OnStart() override;

private:
    void HandleProfileUpdated();
    void HandleNameRefused();

    QPointer<QQuickItem> profileName;
};
