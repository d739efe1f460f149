#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"

/// The player's own name, kept current; empty while there is no profile.
class ProfileNameUpdater_UI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    /// The server has yet to accept the player, and is being asked.
    Q_PROPERTY(bool loggingIn READ IsLoggingIn NOTIFY loggingInChanged)
signals:
    void nameChanged();
    void loggingInChanged();

protected:
    void OnStart() override {
        using KelvoPlugins::Login;
        using KelvoPlugins::Profile;
        connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &ProfileNameUpdater_UI::Show);
        connect(Login::Events(), &Login::onLoggingInChanged, this, &ProfileNameUpdater_UI::loggingInChanged);
        Show(Profile::GetMyProfileData());
        emit loggingInChanged();
    }

private:
    static bool IsLoggingIn() { return KelvoPlugins::Login::IsLoggingIn(); }

    void Show(const KelvoPlugins::ProfilePtr& profile) {
        if (profile && std::exchange(_name, profile->name) != profile->name)
            emit nameChanged();
    }

    QString _name;
};
