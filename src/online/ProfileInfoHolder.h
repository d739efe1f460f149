#pragma once

#include "foundation/Constant.h"
#include "foundation/objects/SingletonBehaviour.h"
#include "online/MultiplayerStatus.h"
#include "platform/storage/Preferences.h"
#include "services/profile/Profile.h"

/// Answers who the player is, for the socket client, the rooms and the invitations. Empty before the first login.
class ProfileInfoHolder : public SingletonBehaviour<ProfileInfoHolder> {
    Q_OBJECT
    QML_ELEMENT
public:
    static KelvoPlugins::ProfilePtr GetProfileData() { return KelvoPlugins::Profile::GetMyProfileData(); }
    static QString GetPlayerId() { return GetProfileData() ? GetProfileData()->id : QString(); }
    static QString GetProfileName() { return GetProfileData() ? GetProfileData()->name : QString(); }

protected:
    void OnCreate() override {
        SingletonBehaviour::OnCreate();
        const auto stored = Preferences::GetRecord<KelvoPlugins::ProfileFullData>(Constant::LOCAL_PROFILE_DATA);
        if (stored && !IsDestroyed())
            MultiplayerStatus::PlayerID = stored->id;
    }
};
