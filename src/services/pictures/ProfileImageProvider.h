#pragma once

#include "services/pictures/ImageHandler.h"
#include "services/records/PlayerRecords.h"

namespace KelvoPlugins::UserProfile::Profile_Package {

/// Finds the picture to show for a profile.
class ProfileImageProvider {
public:
    /// The built-in or uploaded avatar; the default one when that cannot be had, or there is no profile.
    static Future<Sprite> GetImageSpriteFromProfileDataAsync(const Models::PlayerData* playerData);
    /// The built-in avatar of that name, or the default one.
    static Sprite GetRequestedAvatarSprite(const QString& avatarName);
    static Future<Sprite> GetUrlImageAsync(const QString& urlImageName, DownloadedImageType type);
};

} // namespace KelvoPlugins::UserProfile::Profile_Package
