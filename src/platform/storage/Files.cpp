/*
 * Reads whole files and writes them by way of a second file that takes the old one's place only
 * when complete.
 */
#include "platform/storage/Files.h"

#include "engine/core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

std::optional<QByteArray> Files::Read(const QString& path) {
    QFile file(path);
    // An existing but empty file gives an empty array, which differs from nothing.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Files::Write(const QString& path, const QByteArray& content, Access access) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The order matters: access is narrowed before the content goes in, so a secret is at no time
    // readable by others. Without a commit, QSaveFile drops the new content and the old file
    // stays.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (access == Access::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content) == content.size() && file.commit();
    if (!written)
        Log::Error(QString("Could not write %1: %2").arg(path, file.errorString()));
    return written;
}

bool Files::Replace(const QString& path, const QByteArray& content) {
    // One process keeps a data folder, so one name for the new content will do; a run that stopped half-way left
    // only that, which the next write overwrites.
    const QString next = path + ".new";
    QFile file(next);
    // The flush hands the content to the system, so that the rename cannot put a half-written file
    // in place.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(content) == content.size() && file.flush();
    file.close();
    if (!written || std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) != 0) {
        Log::Error(QString("Could not write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
