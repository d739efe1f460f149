/*
 * Keeps one shared copy of the own profile in memory, backed by LocalData, and announces its
 * changes. Reads load the stored copy on demand, and SetProfileData is the path by which changes
 * are stored.
 */
#include "services/profile/ProfileDataHolder.h"

#include "foundation/storage/LocalData.h"
#include "services/Service.h"

namespace KelvoPlugins::UserProfile::Profile_Package {
namespace {

constexpr auto ProfileSaveKey = "Key_ProfileSaveData";

} // namespace

ProfileDataHolder& ProfileDataHolder::Instance() {
    return Service<ProfileDataHolder>();
}

ProfilePtr ProfileDataHolder::profileFullData() {
    // While loading yields null, every call tries again.
    if (!_profileFullData)
        _profileFullData = LocalData::GetObject<ProfilePtr>(ProfileSaveKey);
    return _profileFullData;
}

void ProfileDataHolder::SetProfileData(const ProfilePtr& profile) {
    if (!profile)
        return;
    // Set before the signal, so that a listener asking the holder gets the new profile.
    _profileFullData = profile;
    LocalData::SaveObject(ProfileSaveKey, *profile);
    NotifyProfileUpdated();
}

void ProfileDataHolder::UpdateName(const QString& name) {
    UpdateField(&ProfileFullData::name, name);
}

void ProfileDataHolder::UpdateAvatar(const QString& avatar) {
    UpdateField(&ProfileFullData::avatar, avatar);
}

void ProfileDataHolder::NotifyProfileUpdated() {
    if (const ProfilePtr profile = profileFullData())
        emit OnProfileInformationUpdated(profile);
}

void ProfileDataHolder::UpdateField(QString Models::PlayerData::*field, const QString& value) {
    // The shared object itself is changed, so earlier receivers of the pointer see the new value
    // too.
    const ProfilePtr profile = profileFullData();
    if (!profile)
        return;
    (*profile).*field = value;
    NotifyProfileUpdated();
    SetProfileData(profile);
}

} // namespace KelvoPlugins::UserProfile::Profile_Package
