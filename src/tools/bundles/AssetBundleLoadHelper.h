#pragma once

#include "tools/bundles/ContentBundle.h"
#include "tools/bundles/DownloaderAssetBundleRequest.h"

namespace Downloader::BundleDownloader::Scripts {

/// The steps that end a bundle's fetch.
class AssetBundleLoadHelper {
public:
    /// Each frees the bundle's task and answers the waiting requests, then this one.
    static void OnAssetBundleLoaded(const DownloaderAssetBundleRequest& request);
    static void OnAssetBundleLoadFailed(EDownloadErrorType error, const DownloaderAssetBundleRequest& request);

    /// Registers the bundle's templates, up to the first asset that is not one. Gives the failure, if there is one.
    static std::optional<EDownloadErrorType> ParseAssetBundleAsObject(const ContentBundle& bundle,
                                                                      const QString& bundleName);
    /// Registers the bundle's scene names; false when it has none.
    static bool ParseAssetBundleAsScene(const ContentBundle& bundle, const QString& bundleName);

    /// Deletes the other cached versions of the bundle.
    static void MaintainCacheVersions(const AssetBundleInfo& info);
};

} // namespace Downloader::BundleDownloader::Scripts
