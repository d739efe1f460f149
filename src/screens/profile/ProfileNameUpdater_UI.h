#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/profile/Profile.h"

/// The player's own name, kept current; empty while there is no profile.
class ProfileNameUpdater_UI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
signals:
    void nameChanged();

protected:
    void OnStart() override {
        using KelvoPlugins::Profile;
        connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &ProfileNameUpdater_UI::Show);
        Show(Profile::GetMyProfileData());
    }

private:
    void Show(const KelvoPlugins::ProfilePtr& profile) {
        if (profile && std::exchange(_name, profile->name) != profile->name)
            emit nameChanged();
    }

    QString _name;
};
