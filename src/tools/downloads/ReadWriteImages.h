#pragma once

#include "services/pictures/Sprite.h"

#include <QImage>

#include <optional>

namespace Downloader::ImageDownloadPlugin {

/// The downloaded pictures on disk, in folders of the data folder. No name can reach outside it.
class ReadWriteImages {
public:
    /// As PNG, whatever the name's extension.
    static void WriteCachedImageInFile(const QImage& picture, const QString& imageName, const QString& folderName);
    /// Also puts the picture into the memory cache, under its name without the extension.
    /// Empty when the file is missing or is no picture.
    static Sprite ReadImage(const QString& imageName, const QString& folderName);
    static std::optional<QByteArray> LoadCachedImage(const QString& imageNameWithExtension, const QString& folderPath);
    /// Deletes the file.
    static bool DeleteImageInMemory(const QString& imageName, const QString& folderName);
    static void CheckFolderExists(const QString& path);

    /// Makes a picture showable. `origin`, an address or a path, tells it from other pictures of its name.
    static Sprite SpriteOf(const QImage& picture, const QString& origin);
};

} // namespace Downloader::ImageDownloadPlugin
