/*
 * Records which objects and scenes have been loaded from bundles, in one shared Loaded object
 * behind static methods. The List variants of the add methods register an entry twice, by its name
 * and under its bundle, while the plain ones leave the bundle lists alone.
 */
#include "tools/bundles/AssetBundleHolder.h"

#include "engine/core/Log.h"
#include "services/Service.h"

namespace Downloader::BundleDownloader::Scripts {
namespace {

struct Loaded : QObject {
    QMap<QString, TemplatePtr> LoadedObject;
    QSet<QString> LoadedScene;
    QHash<QString, QList<TemplatePtr>> ListOfObjectsInAssetBundle;
    QHash<QString, QStringList> ListOfSceneNamesInAssetBundle;
};

Loaded& Holder() {
    return KelvoPlugins::Service<Loaded>();
}

} // namespace

// An unknown name gives a default-constructed TemplatePtr and adds no entry.
TemplatePtr AssetBundleHolder::GetLoadedObject(const QString& name) {
    return Holder().LoadedObject.value(name);
}

bool AssetBundleHolder::GetScene(const QString& sceneName) {
    return Holder().LoadedScene.contains(sceneName);
}

void AssetBundleHolder::AddLoadedObject(const TemplatePtr& object) {
    // The first object of a name stays, as `insert` alone would replace it.
    if (!Holder().LoadedObject.contains(object->name))
        Holder().LoadedObject.insert(object->name, object);
}

void AssetBundleHolder::AddLoadedObjectsList(const TemplatePtr& object, const QString& bundleName) {
    AddLoadedObject(object);
    // Appended even when the name was taken: if two bundles each bring a "Tree", both lists have
    // their own, but GetLoadedObject finds only the first.
    Holder().ListOfObjectsInAssetBundle[bundleName].append(object);
}

void AssetBundleHolder::AddScene(const QString& sceneName) {
    Holder().LoadedScene.insert(sceneName);
}

void AssetBundleHolder::AddScenesList(const QString& sceneName, const QString& bundleName) {
    AddScene(sceneName);
    // The set ignores a scene added twice, but this list then names it twice.
    Holder().ListOfSceneNamesInAssetBundle[bundleName].append(sceneName);
}

QList<TemplatePtr> AssetBundleHolder::GetAllObjectsInAssetBundle(const QString& bundleName) {
    // `value` returns an empty list for an unknown bundle, where `[]` would create an entry.
    return Holder().ListOfObjectsInAssetBundle.value(bundleName);
}

QStringList AssetBundleHolder::GetAllScenesNameInAssetBundle(const QString& bundleName) {
    return Holder().ListOfSceneNamesInAssetBundle.value(bundleName);
}

void AssetBundleHolder::ShowAllObjectsName() {
    // Iterates over the values in the order of their names; `as_const` keeps the map from
    // detaching.
    for (const TemplatePtr& object : std::as_const(Holder().LoadedObject))
        Log::Info("Loaded bundle " + object->name);
}

} // namespace Downloader::BundleDownloader::Scripts
