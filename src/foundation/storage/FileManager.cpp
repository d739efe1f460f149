/*
 * Reads and writes whole UTF-8 files in the save folder, which saving and appending create when
 * needed. A failed save or an unreadable file is logged and reported as non-fatal, while a failed
 * append is silent.
 */
#include "foundation/storage/FileManager.h"

#include "foundation/telemetry/TelemetryInit.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace FileHandling {

namespace {

QString PathOf(const QString& fileName) {
    // An empty name gives the folder itself, which the mkpath calls rely on.
    return Platform::DataFolder() + FileManager::SaveDirectory + fileName;
}

void ReportFailure(const QString& message) {
    Log::Error(message);
    TelemetryInit::CrashExceptionLog(std::runtime_error(message.toStdString()));
}

} // namespace

void FileManager::SaveTextToFile(const QString& data, const QString& fileName) {
    QDir().mkpath(PathOf({}));
    // With an empty name the folder is still made, but nothing is written or reported.
    if (!fileName.isEmpty() && !Files::Write(PathOf(fileName), data.toUtf8()))
        ReportFailure("Cannot save " + fileName);
}

void FileManager::AppendTextToFile(const QString& text, const QString& fileName) {
    QDir().mkpath(PathOf({}));
    QFile file(PathOf(fileName));
    if (!fileName.isEmpty() && file.open(QIODevice::Append))
        file.write(text.toUtf8() + '\n');
}

QString FileManager::LoadTextFromFile(const QString& fileName) {
    if (const auto content = Files::Read(PathOf(fileName)))
        return QString::fromUtf8(*content);
    // An absent file is not reported; only one that exists but cannot be read is.
    if (QFile::exists(PathOf(fileName)))
        ReportFailure("Cannot read " + fileName);
    return "error in file";
}

void FileManager::ClearTextFile(const QString& fileName) {
    // The file stays, with no content, and is created if it was absent.
    SaveTextToFile({}, fileName);
}

} // namespace FileHandling
