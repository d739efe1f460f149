#pragma once

#include "engine/core/Callback.h"
#include "services/pictures/Sprite.h"
#include "tools/downloads/DownloadTypes.h"

namespace Downloader::ImageDownloadPlugin {

/// Delivers a picture by name: from memory, else from disk, else from its address, after which it is kept on disk.
class ImageDownloader {
public:
    /// Carries the picture's name beside the failure code.
    using FailureCallback = Callback<EDownloadErrorType, QString>;

    /// A picture in memory is delivered inside the call. Requests for one name share one fetch.
    /// A name or folder that leads out of the data folder fails with `UrlRestricted`.
    static void GetImage(const QString& imageName, const QString& url, const QString& folderName,
                         Callback<Sprite> onSpriteReady, FailureCallback onDownloadFailed = {});

    static void SaveFileToDisk(const QString& imageName, const QString& folderName, const Sprite& sprite);
    static bool DeleteImageFile(const QString& imageName, const QString& folderName);

    static void ChangeMaximumTask(int count);
    /// Calls no callback.
    static void CancelAllDownloadTask();
    static void PauseAllOngoingDownload();
    static void ResumeAllDownloadsInQueue();
};

} // namespace Downloader::ImageDownloadPlugin
