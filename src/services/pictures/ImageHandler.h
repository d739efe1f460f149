#pragma once

#include "engine/time/Future.h"
#include "services/pictures/Sprite.h"
#include "services/rest/RequestCallbacks.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

namespace KelvoPlugins::UserProfile::ImageDownloader {

/// Chooses the folder in which a picture is stored.
enum class DownloadedImageType { mineImage, othersImage, shopAndRewardImage, inventoryImage };

/// The picture folders inside the data folder.
namespace FilePathAndName {
QString ImageDownloadingPathForOther();
QString ImageDownloadingPathForMe();
QString ImageDownloadingPathForShopAndRewards();
QString ImageDownloadingPathForInventory();
} // namespace FilePathAndName

/// Turns the pictures that the server names into sprites, downloading each once per run.
/// A picture in memory is delivered at once; a failure gives an empty sprite.
class ImageHandler : public QObject {
public:
    static ImageHandler* GetInstance();

    Future<Sprite> DownloadImageFromURL(const QString& imageUrl, Callback<Sprite> onSpriteReady = {},
                                        ErrorCallback onError = {});
    /// The picture at prefix + serverImageName. On request its file is also written to the folder of its type.
    Future<Sprite> LoadImageAsync(const QString& serverImageName, const QString& prefix, DownloadedImageType type,
                                  bool cacheImageInStorage = false);

    /// A registered picture folder. It is valid while the folder is there.
    struct PictureCache {
        QString path;
        bool IsValid() const;
    };

    /// Registers a picture folder, made if missing, as the one that pictures are written to. A folder that cannot be
    /// made is not registered, and the one before stays in use.
    void AddCacheAtPath(const QString& path);

    void RemoveAllProfileImage(bool includingMine);
    void RemoveMyImageFromPath();
    /// Deletes the files directly in the folder, and forgets the pictures that they hold.
    void RemoveAllImagesFromPath(const QString& folder);

private:
    /// The picture is cached under its url; `query` is only sent. An empty path stores no file.
    Future<Sprite> DownloadImageAsync(const QString& url, const QString& query, const QString& imageStoredPath);

    /// The folder last registered.
    std::optional<PictureCache> newCache;
    QStringList _registeredCaches;
    QHash<QString, QString> _urlOfStoredFile;
};

} // namespace KelvoPlugins::UserProfile::ImageDownloader

namespace KelvoPlugins {
using UserProfile::ImageDownloader::DownloadedImageType;
using UserProfile::ImageDownloader::ImageHandler;
} // namespace KelvoPlugins
