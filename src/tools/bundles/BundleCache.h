#pragma once

#include "tools/bundles/ContentBundle.h"
#include "tools/bundles/DownloaderAssetBundleRequest.h"

#include <QStringList>

namespace Downloader::BundleDownloader::Scripts {

/// Keeps bundles on disk: a folder for each name, a file for each version.
class BundleCache {
public:
    /// Whether the name and the version are each usable as one file name.
    static bool CanHold(const AssetBundleInfo& info);

    /// The bundle in `bytes`, if they match the descriptor's CRC and can be read.
    static std::optional<ContentBundle> Unpack(const AssetBundleInfo& info, const QByteArray& bytes);
    /// Nothing when that version is absent or damaged.
    static std::optional<ContentBundle> Read(const AssetBundleInfo& info);
    static void Write(const AssetBundleInfo& info, const QByteArray& bytes);

    static QStringList Versions(const QString& bundleName);
    static bool Clear(const QString& bundleName, const QString& version);

    static quint32 Crc32(const QByteArray& bytes);
};

} // namespace Downloader::BundleDownloader::Scripts
