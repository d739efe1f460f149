#include "platform/storage/Files.h"

#include "engine/core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QByteArray> Files::Read(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Files::Write(const QString& path, const QByteArray& content, Access access) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (access == Access::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content) == content.size() && file.commit();
    if (!written)
        Log::Error(QString("Could not write %1: %2").arg(path, file.errorString()));
    return written;
}
