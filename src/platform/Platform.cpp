/*
 * Start tidies this run's settings and stores them in one file-wide object, which the other
 * functions read; DataFolder aborts the app while no folder is set.
 */
#include "platform/Platform.h"

#include "platform/net/Reachability.h"
#include "platform/storage/Preferences.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

PlatformSettings current;

bool MakeWritableFolder(const QString& folder) {
    // For an existing folder mkpath succeeds even if it is read-only, so a temporary file, deleted
    // again at once, tests the writing.
    return QDir().mkpath(folder) && QTemporaryFile(folder + "/probe").open();
}

} // namespace

bool Platform::Start(PlatformSettings settings) {
    if (settings.dataFolder.isEmpty())
        settings.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    settings.dataFolder = QDir(settings.dataFolder).absolutePath();
    // ServerUrl simply appends the route, so the base must end in a slash.
    if (!settings.serverUrl.isEmpty() && !settings.serverUrl.endsWith('/'))
        settings.serverUrl += '/';

    // When the folder check below fails, these new settings stay in force, but the preferences are
    // not opened.
    current = std::move(settings);
    if (!MakeWritableFolder(current.dataFolder))
        return false;
    Preferences::Open(DataPath("preferences.ini"));
    Reachability::SetOverride(current.offline ? std::optional(false) : std::nullopt);
    return true;
}

QString Platform::DataFolder() {
    if (current.dataFolder.isEmpty())
        qFatal("The data folder is used before Platform::Start");
    return current.dataFolder;
}

QString Platform::DataPath(const QString& name) {
    return DataFolder() + '/' + name;
}

bool Platform::HasServer() {
    return !current.serverUrl.isEmpty();
}

QString Platform::ServerUrl(const QString& route) {
    return HasServer() ? current.serverUrl + route : QString();
}

bool Platform::IsDeveloper() {
    return current.developer;
}
