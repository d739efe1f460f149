/*
 * Joins folder and name to a cleaned path under the data folder, or refuses them.
 */
#include "tools/files/DataPaths.h"

#include "platform/Platform.h"

#include <QDir>

std::optional<QString> PathInDataFolder(const QString& folder, const QString& name) {
    if (name.isEmpty() || QDir::isAbsolutePath(folder) || QDir::isAbsolutePath(name) ||
        (folder + name).contains(QChar()))
        return std::nullopt;
    const QString root = QDir::cleanPath(Platform::DataFolder()) + '/';
    const QString path = QDir::cleanPath(root + folder + '/' + name);
    // With root /data/, pics and ../../x clean to /x, which is refused.
    return path.startsWith(root) ? std::optional(path) : std::nullopt;
}
