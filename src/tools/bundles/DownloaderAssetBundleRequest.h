#pragma once

#include "engine/core/Callback.h"
#include "platform/json/Json.h"
#include "tools/downloads/DownloadTypes.h"

namespace Downloader::BundleDownloader::Scripts {

/// Tells the download manager where a bundle is and how to check it.
struct AssetBundleInfo {
    /// The version, in hexadecimal.
    QString bundleHashNo;
    quint32 bundleCrcNumber = 0;
    QString bundleUrl;
    QString bundleName;
    EDownloadFileType assetBundleDownloadFileType = EDownloadFileType::ObjectType;
    /// Loaded in this run.
    bool isLoaded = false;
    JSON_RECORD(bundleHashNo, bundleCrcNumber, bundleUrl, bundleName, assetBundleDownloadFileType, isLoaded)
};

using BundleInfoPtr = std::shared_ptr<AssetBundleInfo>;

/// A wish for a bundle. Any member may be absent.
struct DownloaderAssetBundleRequest {
    BundleInfoPtr assetBundleInfo;
    Callback<BundleInfoPtr> OnBundleLoaded;
    Callback<EDownloadErrorType, BundleInfoPtr> OnBundleLoadFailed;
};

} // namespace Downloader::BundleDownloader::Scripts
