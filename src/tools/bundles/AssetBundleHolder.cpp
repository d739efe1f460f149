#include "tools/bundles/AssetBundleHolder.h"

#include "engine/core/Log.h"

namespace Downloader::BundleDownloader::Scripts {

void AssetBundleHolder::AddLoadedObject(const TemplatePtr& object) {
    if (!LoadedObject.contains(object->name))
        LoadedObject.insert(object->name, object);
}

void AssetBundleHolder::AddLoadedObjectsList(const TemplatePtr& object, const QString& bundleName) {
    AddLoadedObject(object);
    ListOfObjectsInAssetBundle[bundleName].append(object);
}

void AssetBundleHolder::AddScene(const QString& sceneName) {
    LoadedScene.insert(sceneName);
}

void AssetBundleHolder::AddScenesList(const QString& sceneName, const QString& bundleName) {
    AddScene(sceneName);
    ListOfSceneNamesInAssetBundle[bundleName].append(sceneName);
}

QList<TemplatePtr> AssetBundleHolder::GetAllObjectsInAssetBundle(const QString& bundleName) {
    return ListOfObjectsInAssetBundle.value(bundleName);
}

QStringList AssetBundleHolder::GetAllScenesNameInAssetBundle(const QString& bundleName) {
    return ListOfSceneNamesInAssetBundle.value(bundleName);
}

void AssetBundleHolder::ShowAllObjectsName() {
    for (const TemplatePtr& object : std::as_const(LoadedObject))
        Log::Info("Loaded bundle " + object->name);
}

} // namespace Downloader::BundleDownloader::Scripts
