#pragma once

#include "tools/bundles/ContentBundle.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace Downloader::BundleDownloader::Scripts {

/// The templates and scene names of every bundle loaded in this run.
class AssetBundleHolder {
public:
    /// The first template of a name wins.
    static void AddLoadedObject(const TemplatePtr& object);
    static void AddLoadedObjectsList(const TemplatePtr& object, const QString& bundleName);
    static void AddScene(const QString& sceneName);
    static void AddScenesList(const QString& sceneName, const QString& bundleName);

    static TemplatePtr GetLoadedObject(const QString& name) { return LoadedObject.value(name); }
    static bool GetScene(const QString& sceneName) { return LoadedScene.contains(sceneName); }
    /// Empty for an unknown bundle.
    static QList<TemplatePtr> GetAllObjectsInAssetBundle(const QString& bundleName);
    static QStringList GetAllScenesNameInAssetBundle(const QString& bundleName);

    static void ShowAllObjectsName();

private:
    static inline QMap<QString, TemplatePtr> LoadedObject;
    static inline QSet<QString> LoadedScene;
    static inline QHash<QString, QList<TemplatePtr>> ListOfObjectsInAssetBundle;
    static inline QHash<QString, QStringList> ListOfSceneNamesInAssetBundle;
};

} // namespace Downloader::BundleDownloader::Scripts
