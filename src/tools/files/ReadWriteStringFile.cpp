/*
 * Reads and writes UTF-8 text files under two addressing schemes: a file in a named folder, and a
 * file directly under the data folder through PathOf. The overloads with a folder go through
 * Folder, which creates it first, while the two without one use the path as it is. Writing differs
 * as well: the folder form refuses an existing file, the other extends it.
 */
#include "tools/files/ReadWriteStringFile.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace {

QDir Folder(const QString& name) {
    const QString path = Platform::DataPath(name);
    ReadWriteStringFile::CheckFolderExists(path);
    return path;
}

// Nothing means the read failed; an empty file gives an empty string.
std::optional<QString> ReadText(const QString& path) {
    const std::optional<QByteArray> bytes = Files::Read(path);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

} // namespace

bool ReadWriteStringFile::WriteString(const QString& content, const QString& fileName, const QString& folderName) {
    const QString path = Folder(folderName).filePath(fileName);
    if (CheckFileExists(path)) {
        Log::Warning("Report to admin file already exists with name " + fileName);
        return false;
    }
    return Files::Write(path, content.toUtf8() + '\n');
}

std::optional<QString> ReadWriteStringFile::ReadString(const QString& fileName, const QString& folderName) {
    // QDir::filePath returns an absolute name unchanged, so the paths from GetAllFileNames can be
    // passed here.
    std::optional<QString> text = ReadText(Folder(folderName).filePath(fileName));
    if (!text)
        Log::Warning("File not found for " + fileName);
    return text;
}

QStringList ReadWriteStringFile::GetAllFileNames(const QString& folderName) {
    QStringList paths;
    for (const QFileInfo& file : Folder(folderName).entryInfoList({"*.json"}, QDir::Files | QDir::Hidden, QDir::Name))
        paths.append(file.absoluteFilePath());
    return paths;
}

void ReadWriteStringFile::DeleteFile(const QString& path) {
    if (!QFile::remove(path))
        Log::Error("Log file not found to delete");
}

void ReadWriteStringFile::CheckFolderExists(const QString& path) {
    QDir().mkpath(path);
}

bool ReadWriteStringFile::CheckFileExists(const QString& path) {
    return QFileInfo::exists(path);
}

void ReadWriteStringFile::WriteString(const QString& content, const QString& fileName) {
    const QString path = PathOf(fileName);
    // Reads the whole file and writes it back with the line added; a missing file counts as empty,
    // so the first line creates it.
    Files::Write(path, Files::Read(path).value_or(QByteArray()) + content.toUtf8() + '\n');
}

std::optional<QString> ReadWriteStringFile::ReadString(const QString& fileName) {
    return ReadText(PathOf(fileName));
}

QString ReadWriteStringFile::PathOf(const QString& fileName) {
    return Platform::DataFolder() + fileName;
}
