/*
 * Does the file work behind the SaveManager templates: it turns a name into a path in the data
 * folder, reads or writes the text there and logs the outcome.
 */
#include "board/saves/SaveManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

// The file is emptied, not deleted, so FileExists still answers true afterwards.
void SaveManager::Clear(const QString& fileName) {
    if (WriteText(fileName, {}))
        Log::Info("Data saved to file: " + Platform::DataPath(fileName));
}

bool SaveManager::FileExists(const QString& fileName) {
    return QFileInfo(Platform::DataPath(fileName)).isFile();
}

bool SaveManager::WriteText(const QString& fileName, const QString& text) {
    const bool isWritten = Files::Write(Platform::DataPath(fileName), text.toUtf8());
    if (!isWritten)
        Log::Error("Error saving data to file: " + Platform::DataPath(fileName));
    return isWritten;
}

std::optional<QByteArray> SaveManager::ReadText(const QString& fileName) {
    // A missing file is only a warning, since nothing may have been saved yet; a file that exists
    // but cannot be read is an error.
    if (!FileExists(fileName)) {
        Log::Warning("File does not exist: " + Platform::DataPath(fileName));
        return std::nullopt;
    }
    auto text = Files::Read(Platform::DataPath(fileName));
    if (!text)
        ReportUnreadable(fileName);
    return text;
}

void SaveManager::ReportUnreadable(const QString& fileName) {
    Log::Error("Error reading data from file: " + Platform::DataPath(fileName));
}
