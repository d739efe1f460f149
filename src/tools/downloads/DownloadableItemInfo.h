#pragma once

#include "tools/bundles/DownloaderAssetBundleRequest.h"

namespace Downloader::DownloadItemsExtra {

/// A group of downloadable items of one kind.
struct Category {
    QString title;
    QString identifier;
    QString detail;
    EDownloadFileType downloadFileType = EDownloadFileType::ObjectType;
    JSON_RECORD(title, identifier, detail, downloadFileType)
};

/// An entry of a descriptor file: a picture or a bundle, as its category says.
struct DownloadableItemInfo {
    QString title;
    QString identifier;
    QString detail;
    bool isCurrency = false;
    int maxLimit = 0;
    QString folderName;
    QString url;
    QString extensionName;
    BundleDownloader::Scripts::BundleInfoPtr assetBundleInfo;
    Category category;
    JSON_RECORD(title, identifier, detail, isCurrency, maxLimit, folderName, url, extensionName, assetBundleInfo,
                category)
};

} // namespace Downloader::DownloadItemsExtra
