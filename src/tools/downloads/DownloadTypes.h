/*
 * Defines the error and file type codes of the downloads. AssetBundleInfoConverter casts a number
 * to EDownloadFileType, so the order of its values matters.
 */
#pragma once

#include <QMetaEnum>
#include <QObject>

namespace Downloader::DownloadItemsExtra {
Q_NAMESPACE

enum class EDownloadErrorType {
    InternetFailure,
    AssetBundleInfoError,
    NullAssetBudleInfoError,
    InvalidAssetBundleType,
    UrlNotFound,
    UrlRestricted,
    UrlException,
    NoAssetsFound,
    ErrorToParseDownloadedImage,
};
Q_ENUM_NS(EDownloadErrorType)

enum class EDownloadFileType { ObjectType, SceneType, ImageType, AudioType, ScriptType, AssetBundleType };

inline QString NameOf(EDownloadErrorType error) {
    // Gives the enumerator's spelling, such as "UrlNotFound", and a null string for an undeclared
    // value.
    return QMetaEnum::fromType<EDownloadErrorType>().valueToKey(static_cast<int>(error));
}

} // namespace Downloader::DownloadItemsExtra

namespace Downloader {
using DownloadItemsExtra::EDownloadErrorType;
using DownloadItemsExtra::EDownloadFileType;
} // namespace Downloader
