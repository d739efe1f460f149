#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneComponent.h"
#include "platform/Platform.h"

#include <QDir>

namespace Utils {

/// A control that empties the cache of downloaded content bundles.
class ClearContentCache : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Where downloaded bundles are kept.
    static QString Folder() { return Platform::DataPath("Bundles"); }

    Q_INVOKABLE void ClearCache() {
        const bool cleared = QDir(Folder()).removeRecursively();
        Log::Info(QStringLiteral("cache cleared : %1").arg(cleared ? "true" : "false"));
    }
};

} // namespace Utils
