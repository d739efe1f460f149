/*
 * Ends a bundle's fetch: it enters the contents in AssetBundleHolder, prunes the cache and passes
 * the outcome on. BundleDownloaders.cpp parses and prunes first, then reports through one of the
 * two outcome methods. Both read the bundle's name through assetBundleInfo, so that pointer must
 * be set.
 */
#include "tools/bundles/AssetBundleLoadHelper.h"

#include "tools/bundles/AssetBundleHolder.h"
#include "tools/bundles/AssetBundleScheduler.h"
#include "tools/bundles/BundleCache.h"

#include <QFileInfo>

namespace Downloader::BundleDownloader::Scripts {

void AssetBundleLoadHelper::OnAssetBundleLoaded(const DownloaderAssetBundleRequest& request) {
    AssetBundleScheduler::SetTaskCompleted(request.assetBundleInfo->bundleName, request.assetBundleInfo);
    request.OnBundleLoaded(request.assetBundleInfo);
}

void AssetBundleLoadHelper::OnAssetBundleLoadFailed(EDownloadErrorType error,
                                                    const DownloaderAssetBundleRequest& request) {
    AssetBundleScheduler::SetTaskCancelled(request.assetBundleInfo->bundleName, error);
    request.OnBundleLoadFailed(error, request.assetBundleInfo);
}

std::optional<EDownloadErrorType> AssetBundleLoadHelper::ParseAssetBundleAsObject(const ContentBundle& bundle,
                                                                                  const QString& bundleName) {
    if (bundle.templates.empty())
        return EDownloadErrorType::NoAssetsFound;
    for (const Json::Raw& asset : bundle.templates) {
        // Each raw asset is written back to JSON and read as a template here, so a bad entry shows
        // up now and not at unpacking. Templates added before it stay registered.
        const TemplatePtr object = Json::ReadShared<BundleTemplate>(Json::Write(asset));
        if (!object || object->name.isEmpty() || object->width <= 0 || object->height <= 0)
            return EDownloadErrorType::InvalidAssetBundleType;
        AssetBundleHolder::AddLoadedObjectsList(object, bundleName);
    }
    return std::nullopt;
}

bool AssetBundleLoadHelper::ParseAssetBundleAsScene(const ContentBundle& bundle, const QString& bundleName) {
    // Scenes are known by file name without folder or last suffix: "Rooms/Hall.v2.unity" becomes
    // "Hall.v2".
    for (const QString& path : bundle.scenes)
        AssetBundleHolder::AddScenesList(QFileInfo(path).completeBaseName(), bundleName);
    return !bundle.scenes.empty();
}

void AssetBundleLoadHelper::MaintainCacheVersions(const AssetBundleInfo& info) {
    const QStringList versions = BundleCache::Versions(info.bundleName);
    // A lone file is kept, even one of another version. With a1 and b2 on disk and b2 in `info`,
    // a1 is deleted.
    if (versions.size() < 2)
        return;
    for (const QString& version : versions) {
        if (version != info.bundleHashNo && !BundleCache::Clear(info.bundleName, version))
            Log::Error("error when deleting cache " + version);
    }
}

} // namespace Downloader::BundleDownloader::Scripts
