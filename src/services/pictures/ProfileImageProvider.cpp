/*
 * Picks the sprite for a profile. The avatar value "url" leads to a download through ImageHandler,
 * whose picture is then cut to a disc; any other value is looked up by name among the built-in
 * avatars. A failed download, an unknown name and a missing profile all end in the avatar at index
 * 0. Discs are kept in MemoryCache, so a picture already cut is not drawn again.
 */
#include "services/pictures/ProfileImageProvider.h"

#include "engine/core/Log.h"
#include "services/Service.h"
#include "services/config/Links.h"
#include "services/pictures/AvatarHolder.h"
#include "services/pictures/MemoryCache.h"
#include "services/profile/ProfileDataHolder.h"

#include <QPainter>

namespace KelvoPlugins::UserProfile::Profile_Package {
namespace {

using Avatar::AvatarHolder;
using ::CustomPackages::ImageDownloader::MemoryCache;

Sprite DefaultAvatar() {
    return AvatarHolder::GetAvatarSpriteFromIndex(0);
}

/// The middle of a downloaded picture as a disc, like the built-in avatars, so that no corner shows around the frame.
Sprite CutToDisc(const Sprite& sprite) {
    // The sprite's address changes with its pixels, so a replaced picture gets a disc of its own.
    // The prefix keeps the disc's entry apart from the source picture's.
    const QString identifier = "disc:" + sprite.toString();
    if (const Sprite cached = MemoryCache::GetCachedImage(identifier); !cached.isEmpty())
        return cached;
    const QImage picture = MemoryCache::ImageOf(sprite);
    // The largest centred square is used: a 300 x 200 picture gives a side of 200, copied from x =
    // 50, y = 0.
    const int side = std::min(picture.width(), picture.height());
    QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side));
    painter.drawEllipse(disc.rect());
    // Painting has to be finished before the image goes into the cache.
    painter.end();
    MemoryCache::CacheImage(identifier, disc);
    return MemoryCache::GetCachedImage(identifier);
}

Future<Sprite> UploadedAvatar(const Models::PlayerData& player) {
    const ProfilePtr mine = ProfileDataHolder::Instance().profileFullData();
    // While no own profile is held, every picture counts as another player's.
    const auto type = mine && mine->id == player.id ? DownloadedImageType::mineImage : DownloadedImageType::othersImage;
    const Future<Sprite> future;
    // The player is captured by value, because the download may end after the caller's record is
    // gone.
    const auto complete = [future, player](const Sprite& sprite) {
        if (sprite.isEmpty())
            Log::Error("could not properly fetch profile for name : " + player.name + " and url " +
                       player.avatar_urls.md);
        future.Resolve(sprite.isEmpty() ? DefaultAvatar() : CutToDisc(sprite));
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
    // This only logs. The lookup below still runs and falls back to the default avatar when the
    // name is not found.
    if (playerData->avatar.isEmpty() || playerData->avatar == "null")
        Log::Error("avatar is null");
    return Future<Sprite>::Resolved(GetRequestedAvatarSprite(playerData->avatar));
}

Sprite ProfileImageProvider::GetRequestedAvatarSprite(const QString& avatarName) {
    const Sprite sprite = AvatarHolder::GetAvatarSpriteFromName(avatarName);
    return sprite.isEmpty() ? DefaultAvatar() : sprite;
}

Future<Sprite> ProfileImageProvider::GetUrlImageAsync(const QString& urlImageName, DownloadedImageType type) {
    // The storage argument is left at its default of false, so no file is written for these
    // pictures.
    return ImageHandler::GetInstance()->LoadImageAsync(urlImageName, Links::prefix_image, type);
}

} // namespace KelvoPlugins::UserProfile::Profile_Package
