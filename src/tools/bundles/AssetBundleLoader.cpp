/*
 * Decides whether a bundle request can be answered inside the call or must go to
 * AssetBundleScheduler. The decision rests on a list of loaded bundles, which the fetch routines
 * fill through OnAssetBundleLoaded once a bundle is registered. Questions about templates and
 * scenes are passed on to AssetBundleHolder.
 */
#include "tools/bundles/AssetBundleLoader.h"

#include "tools/bundles/AssetBundleScheduler.h"
#include "services/Service.h"
#include "tools/bundles/BundleCache.h"

namespace Downloader::BundleDownloader::Scripts {
namespace {

/// The bundles loaded in this run, by name; they go with the services.
struct LoadedBundles : QObject {
    QHash<QString, BundleInfoPtr> byName;
};

QHash<QString, BundleInfoPtr>& LoadedAssetBundleList() {
    return KelvoPlugins::Service<LoadedBundles>().byName;
}

} // namespace

void AssetBundleLoader::LoadThisAssetBundleWithoutStatus(const DownloaderAssetBundleRequest& request) {
    if (!AnswerAtOnce(request))
        AssetBundleScheduler::ScheduleRequestWithoutProgress(request);
}

void AssetBundleLoader::LoadThisAssetBundleProvideStatus(const DownloaderAssetBundleRequest& request,
                                                         std::shared_ptr<BundleDownloaderWithProgress>& downloader) {
    // A request answered here leaves `downloader` as it was, so a caller who passed an empty
    // pointer still has an empty one.
    if (AnswerAtOnce(request))
        return;
    if (!downloader)
        downloader = std::make_shared<BundleDownloaderWithProgress>();
    AssetBundleScheduler::ScheduleRequestWithProgress(request, downloader);
}

void AssetBundleLoader::OnAssetBundleLoaded(const BundleInfoPtr& info) {
    LoadedAssetBundleList().insert(info->bundleName, info);
    // The list shares this object with the fetch's request, so the flag set here is the one
    // AnswerAtOnce reads.
    info->isLoaded = true;
}

bool AssetBundleLoader::CheckIfCacheExists(const BundleInfoPtr& info) {
    return info && !BundleCache::Versions(info->bundleName).isEmpty();
}

QList<TemplatePtr> AssetBundleLoader::GetAllObjectsInAssetBundle(const QString& bundleName) {
    return AssetBundleHolder::GetAllObjectsInAssetBundle(bundleName);
}

QStringList AssetBundleLoader::GetAllLoadedScenesName(const QString& bundleName) {
    return AssetBundleHolder::GetAllScenesNameInAssetBundle(bundleName);
}

bool AssetBundleLoader::AnswerAtOnce(const DownloaderAssetBundleRequest& request) {
    if (!request.assetBundleInfo) {
        request.OnBundleLoadFailed(EDownloadErrorType::NullAssetBudleInfoError, nullptr);
        return true;
    }
    // The match is by name alone; the hash and CRC are not compared. An unknown name gives a null
    // pointer, which counts as not loaded.
    const BundleInfoPtr loaded = LoadedAssetBundleList().value(request.assetBundleInfo->bundleName);
    if (!loaded || !loaded->isLoaded)
        return false;
    request.OnBundleLoaded(request.assetBundleInfo);
    return true;
}

} // namespace Downloader::BundleDownloader::Scripts
