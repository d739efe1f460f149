#pragma once

#include "platform/json/Json.h"

namespace KelvoPlugins::Models {

enum class DownloadFileType { SceneObjectType, SceneType, ImageType, AudioType, ScriptType, AssetBundleType };

/// Points at a downloadable content bundle.
struct AssetBundleInfo {
    /// The 128-bit version hash, in hexadecimal.
    QString bundleHashNo;
    quint32 bundleCrcNumber = 0;
    QString bundleUrl;
    QString bundleName;
    DownloadFileType assetBundleType = DownloadFileType::SceneObjectType;
    JSON_RECORD(bundleHashNo, bundleCrcNumber, bundleUrl, bundleName, assetBundleType)
};

} // namespace KelvoPlugins::Models
