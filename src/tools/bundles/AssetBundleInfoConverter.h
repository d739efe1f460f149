#pragma once

#include "services/records/AssetBundleInfo.h"
#include "tools/bundles/DownloaderAssetBundleRequest.h"

namespace Downloader::BundleDownloader::Scripts {

/// Turns the bundle record of the server's replies into the download manager's.
class AssetBundleInfoConverter {
public:
    static BundleInfoPtr ConvertToDownloader(const std::optional<KelvoPlugins::Models::AssetBundleInfo>& info) {
        if (!info)
            return nullptr;
        return std::make_shared<AssetBundleInfo>(info->bundleHashNo, info->bundleCrcNumber, info->bundleUrl,
                                                 info->bundleName,
                                                 static_cast<EDownloadFileType>(info->assetBundleType));
    }
};

} // namespace Downloader::BundleDownloader::Scripts
