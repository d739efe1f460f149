#include "services/pictures/ProfileImageProvider.h"

#include "engine/core/Log.h"
#include "services/Service.h"
#include "services/config/Links.h"
#include "services/pictures/AvatarHolder.h"
#include "services/profile/ProfileDataHolder.h"

namespace KelvoPlugins::UserProfile::Profile_Package {
namespace {

using Avatar::AvatarHolder;

Sprite DefaultAvatar() {
    return AvatarHolder::GetAvatarSpriteFromIndex(0);
}

Future<Sprite> UploadedAvatar(const Models::PlayerData& player) {
    const ProfilePtr mine = ProfileDataHolder::Instance().profileFullData();
    const auto type = mine && mine->id == player.id ? DownloadedImageType::mineImage : DownloadedImageType::othersImage;
    const Future<Sprite> future;
    const auto complete = [future, player](const Sprite& sprite) {
        if (sprite.isEmpty())
            Log::Error("could not properly fetch profile for name : " + player.name + " and url " +
                       player.avatar_urls.md);
        future.Resolve(sprite.isEmpty() ? DefaultAvatar() : sprite);
    };
    ProfileImageProvider::GetUrlImageAsync(player.avatar_urls.md, type).Then({ServiceRoot(), complete});
    return future;
}

} // namespace

Future<Sprite> ProfileImageProvider::GetImageSpriteFromProfileDataAsync(const Models::PlayerData* playerData) {
    if (!playerData) {
        Log::Error("Player data not received , sending default avatar sprite");
        return Future<Sprite>::Resolved(DefaultAvatar());
    }
    if (playerData->avatar == "url")
        return UploadedAvatar(*playerData);
    if (playerData->avatar.isEmpty() || playerData->avatar == "null")
        Log::Error("avatar is null");
    return Future<Sprite>::Resolved(GetRequestedAvatarSprite(playerData->avatar));
}

Sprite ProfileImageProvider::GetRequestedAvatarSprite(const QString& avatarName) {
    const Sprite sprite = AvatarHolder::GetAvatarSpriteFromName(avatarName);
    return sprite.isEmpty() ? DefaultAvatar() : sprite;
}

Future<Sprite> ProfileImageProvider::GetUrlImageAsync(const QString& urlImageName, DownloadedImageType type) {
    return ImageHandler::GetInstance()->LoadImageAsync(urlImageName, Links::prefix_image, type);
}

} // namespace KelvoPlugins::UserProfile::Profile_Package
