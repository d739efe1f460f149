#pragma once

#include "engine/time/Routine.h"
#include "tools/bundles/DownloaderAssetBundleRequest.h"

namespace Downloader::BundleDownloader::Scripts {

/// Fetches a bundle, from the cache or its address. The requester hears of it before it counts as loaded.
class BundleDownloaderWithoutProgress {
public:
    /// The download ends with `owner`.
    static Routine FetchAssetBundle(const QObject* owner, DownloaderAssetBundleRequest request);
};

/// The same for a caller who keeps this object to read the progress. The bundle counts as loaded first.
class BundleDownloaderWithProgress {
public:
    static Routine FetchAssetBundle(const QObject* owner, DownloaderAssetBundleRequest request,
                                    std::shared_ptr<BundleDownloaderWithProgress> downloader);

    /// From 0 to 1.
    float DownloadProgress = 0;
};

} // namespace Downloader::BundleDownloader::Scripts
