#pragma once

#include "tools/bundles/ContentBundle.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace Downloader::BundleDownloader::Scripts {

/// The templates and scene names of every bundle loaded in this run; they go with the services.
class AssetBundleHolder {
public:
    /// The first template of a name wins.
    static void AddLoadedObject(const TemplatePtr& object);
    static void AddLoadedObjectsList(const TemplatePtr& object, const QString& bundleName);
    static void AddScene(const QString& sceneName);
    static void AddScenesList(const QString& sceneName, const QString& bundleName);

    static TemplatePtr GetLoadedObject(const QString& name);
    static bool GetScene(const QString& sceneName);
    /// Empty for an unknown bundle.
    static QList<TemplatePtr> GetAllObjectsInAssetBundle(const QString& bundleName);
    static QStringList GetAllScenesNameInAssetBundle(const QString& bundleName);

    static void ShowAllObjectsName();
};

} // namespace Downloader::BundleDownloader::Scripts
