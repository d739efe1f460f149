#include "services/pictures/ImageHandler.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "services/Service.h"
#include "services/pictures/MemoryCache.h"

#include <QDir>
#include <QFileInfo>

namespace KelvoPlugins::UserProfile::ImageDownloader {

QString FilePathAndName::ImageDownloadingPathForOther() {
    return Platform::DataPath("Downloads");
}

QString FilePathAndName::ImageDownloadingPathForMe() {
    return ImageDownloadingPathForOther() + "/Mine";
}

QString FilePathAndName::ImageDownloadingPathForShopAndRewards() {
    return Platform::DataPath("Shop");
}

QString FilePathAndName::ImageDownloadingPathForInventory() {
    return Platform::DataPath("Inventory");
}

namespace {

using ::CustomPackages::ImageDownloader::MemoryCache;

QString FolderOf(DownloadedImageType type) {
    switch (type) {
    case DownloadedImageType::mineImage:
        return FilePathAndName::ImageDownloadingPathForMe();
    case DownloadedImageType::shopAndRewardImage:
        return FilePathAndName::ImageDownloadingPathForShopAndRewards();
    case DownloadedImageType::inventoryImage:
        return FilePathAndName::ImageDownloadingPathForInventory();
    case DownloadedImageType::othersImage:
        break;
    }
    return FilePathAndName::ImageDownloadingPathForOther();
}

/// Only the last segment of the server's name is used, so that the file stays in its folder. Empty if that is no name.
QString StoredPath(QString serverImageName, DownloadedImageType type) {
    const QString fileName = serverImageName.replace('\\', '/').section('/', -1);
    if (fileName.isEmpty() || fileName == "." || fileName == "..")
        return {};
    return FolderOf(type) + '/' + fileName;
}

} // namespace

ImageHandler* ImageHandler::GetInstance() {
    return &Service<ImageHandler>();
}

Future<Sprite> ImageHandler::DownloadImageFromURL(const QString& imageUrl, Callback<Sprite> onSpriteReady,
                                                  ErrorCallback onError) {
    const auto future = LoadImageAsync(imageUrl, {}, DownloadedImageType::othersImage);
    const auto report = [=](const Sprite& sprite) {
        if (sprite.isEmpty())
            onError(DeviceError("Couldnot get image"));
        else
            onSpriteReady(sprite);
    };
    future.Then({this, report});
    return future;
}

Future<Sprite> ImageHandler::LoadImageAsync(const QString& serverImageName, const QString& prefix,
                                            DownloadedImageType type, bool cacheImageInStorage) {
    if (serverImageName.isEmpty()) {
        Log::Warning("---image url is null----");
        return Future<Sprite>::Resolved({});
    }
    const QString url = prefix + serverImageName;
    if (const Sprite cached = MemoryCache::GetCachedImage(url); !cached.isEmpty()) {
        Log::Info("cached image found in memory");
        return Future<Sprite>::Resolved(cached);
    }
    const QString folder = FolderOf(type);
    AddCacheAtPath(folder);
    if (!newCache || newCache->path != folder || !newCache->IsValid()) {
        Log::Info("Error in cache path");
        return Future<Sprite>::Resolved({});
    }
    Log::Info(serverImageName + " image not found");
    return DownloadImageAsync(url, type == DownloadedImageType::mineImage ? "?t=currentTime" : "",
                              cacheImageInStorage ? StoredPath(serverImageName, type) : QString());
}

Future<Sprite> ImageHandler::DownloadImageAsync(const QString& url, const QString& query,
                                                const QString& imageStoredPath) {
    const Future<Sprite> future;
    const auto keep = [=, this](const HttpResponse& response) {
        const QImage image = response.IsSuccess() ? MemoryCache::Decode(response.body) : QImage();
        MemoryCache::CacheImage(url, image);
        if (!image.isNull() && !imageStoredPath.isEmpty() && Files::Write(imageStoredPath, response.body))
            _urlOfStoredFile.insert(imageStoredPath, url);
        future.Resolve(MemoryCache::GetCachedImage(url));
    };
    Http::Get(url + query, {this, keep});
    return future;
}

bool ImageHandler::PictureCache::IsValid() const {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void ImageHandler::AddCacheAtPath(const QString& path) {
    QDir().mkpath(path);
    if (!_registeredCaches.contains(path)) {
        if (!PictureCache{path}.IsValid()) {
            Log::Warning("Exception: cannot make the picture folder " + path);
            return;
        }
        _registeredCaches.append(path);
    }
    newCache = PictureCache{path};
}

void ImageHandler::RemoveAllProfileImage(bool includingMine) {
    RemoveAllImagesFromPath(FilePathAndName::ImageDownloadingPathForOther());
    if (includingMine)
        RemoveMyImageFromPath();
}

void ImageHandler::RemoveMyImageFromPath() {
    RemoveAllImagesFromPath(FilePathAndName::ImageDownloadingPathForMe());
}

void ImageHandler::RemoveAllImagesFromPath(const QString& folder) {
    const QDir directory(folder);
    if (folder.isEmpty() || !directory.exists()) {
        Log::Info("Directory doesn't exists");
        return;
    }
    for (const QFileInfo& file : directory.entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile::remove(file.filePath());
        MemoryCache::DeleteImage(_urlOfStoredFile.take(file.filePath()));
    }
}

} // namespace KelvoPlugins::UserProfile::ImageDownloader
