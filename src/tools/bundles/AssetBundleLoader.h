#pragma once

#include "tools/bundles/AssetBundleHolder.h"
#include "tools/bundles/BundleDownloaders.h"

namespace Downloader::BundleDownloader::Scripts {

/// The door to content bundles. A name that has been loaded in this run is answered inside the call.
class AssetBundleLoader {
public:
    static void LoadThisAssetBundleWithoutStatus(const DownloaderAssetBundleRequest& request);
    /// Fills an empty `downloader`, from which the caller can read the progress.
    static void LoadThisAssetBundleProvideStatus(const DownloaderAssetBundleRequest& request,
                                                 std::shared_ptr<BundleDownloaderWithProgress>& downloader);

    static void OnAssetBundleLoaded(const BundleInfoPtr& info);
    /// Whether any version of the bundle is on disk.
    static bool CheckIfCacheExists(const BundleInfoPtr& info);

    static TemplatePtr GetLoadedObject(const QString& name) { return AssetBundleHolder::GetLoadedObject(name); }
    static void ShowAllLoadedObjectsName() { AssetBundleHolder::ShowAllObjectsName(); }
    static bool IsSceneLoaded(const QString& sceneName) { return AssetBundleHolder::GetScene(sceneName); }
    static QList<TemplatePtr> GetAllObjectsInAssetBundle(const QString& bundleName);
    static QStringList GetAllLoadedScenesName(const QString& bundleName);

private:
    /// False when the bundle has to be fetched.
    static bool AnswerAtOnce(const DownloaderAssetBundleRequest& request);
};

} // namespace Downloader::BundleDownloader::Scripts
