/*
 * Moves pictures between the data folder and the memory cache. Folder and name go through
 * PathInDataFolder first, and a pair it refuses gives the caller the same result as a failed file
 * operation. Reading runs from the path over the raw bytes to a decoded picture, which is cached
 * under two keys before its sprite is returned.
 */
#include "tools/downloads/ReadWriteImages.h"

#include "engine/core/Log.h"
#include "platform/storage/Files.h"
#include "services/pictures/MemoryCache.h"
#include "tools/files/DataPaths.h"

#include <QBuffer>
#include <QDir>

namespace Downloader::ImageDownloadPlugin {
namespace {

using CustomPackages::ImageDownloader::MemoryCache;

// The folder comes by value because replace changes the string in place; the caller's string keeps
// its slashes.
void WarnOfFailure(const QString& action, QString folder, const QString& reason) {
    Log::Warning(action + folder.replace('/', '\\'));
    Log::Warning("Error: " + reason);
}

} // namespace

void ReadWriteImages::WriteCachedImageInFile(const QImage& picture, const QString& imageName,
                                             const QString& folderName) {
    const std::optional<QString> path = PathInDataFolder(folderName, imageName);
    QBuffer png;
    // The chain stops at the first failure: no path, no PNG encoding or no write, each ending in
    // the same warning.
    if (!path || !picture.save(&png, "PNG") || !Files::Write(*path, png.data()))
        WarnOfFailure("Failed To Save Data to: ", folderName, "cannot write " + imageName);
}

Sprite ReadWriteImages::ReadImage(const QString& imageName, const QString& folderName) {
    const std::optional<QString> path = PathInDataFolder(folderName, imageName);
    if (!path)
        return {};
    const QFileInfo file(*path);
    // The name may hold subfolders, so the folder is taken from the full path; reading creates it
    // when it is missing.
    CheckFolderExists(file.path());
    const QImage picture = MemoryCache::Decode(LoadCachedImage(file.fileName(), file.path()).value_or(QByteArray()));
    if (picture.isNull())
        return {};
    // A file cat.v2.png is cached as cat.v2 here and under its full path by SpriteOf.
    MemoryCache::CacheImage(file.completeBaseName(), picture);
    return SpriteOf(picture, *path);
}

std::optional<QByteArray> ReadWriteImages::LoadCachedImage(const QString& imageNameWithExtension,
                                                           const QString& folderPath) {
    const QString path = QDir(folderPath).filePath(imageNameWithExtension);
    if (!QFileInfo::exists(path)) {
        Log::Warning(imageNameWithExtension + " image not found in " + folderPath + " location");
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = Files::Read(path);
    if (!bytes)
        WarnOfFailure("Failed To Load Data from: ", folderPath, "cannot read " + imageNameWithExtension);
    return bytes;
}

bool ReadWriteImages::DeleteImageInMemory(const QString& imageName, const QString& folderName) {
    const std::optional<QString> path = PathInDataFolder(folderName, imageName);
    if (path && QFile::remove(*path))
        return true;
    Log::Warning("File not found for " + imageName + " in folder " + folderName + " to delete");
    return false;
}

void ReadWriteImages::CheckFolderExists(const QString& path) {
    QDir().mkpath(path);
}

Sprite ReadWriteImages::SpriteOf(const QImage& picture, const QString& origin) {
    // Stored before it is fetched, because the sprite is looked up under the same origin.
    MemoryCache::CacheImage(origin, picture, true);
    return MemoryCache::GetCachedImage(origin);
}

} // namespace Downloader::ImageDownloadPlugin
