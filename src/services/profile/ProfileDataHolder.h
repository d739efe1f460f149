#pragma once

#include "services/records/ProfileFullData.h"

#include <QObject>

namespace KelvoPlugins::UserProfile::Profile_Package {

/// Holds the own profile, in memory and in the preferences.
class ProfileDataHolder : public QObject {
    Q_OBJECT
public:
    static ProfileDataHolder& Instance();

    /// Null before the first login on this device.
    ProfilePtr profileFullData();
    /// Holds, stores and announces the profile; null is ignored.
    void SetProfileData(const ProfilePtr& profile);
    void UpdateName(const QString& name);
    void UpdateAvatar(const QString& avatar);
    void NotifyProfileUpdated();

signals:
    void OnProfileInformationUpdated(const KelvoPlugins::ProfilePtr& profile);

private:
    void UpdateField(QString Models::PlayerData::*field, const QString& value);

    ProfilePtr _profileFullData;
};

} // namespace KelvoPlugins::UserProfile::Profile_Package

namespace KelvoPlugins {
using UserProfile::Profile_Package::ProfileDataHolder;
} // namespace KelvoPlugins
