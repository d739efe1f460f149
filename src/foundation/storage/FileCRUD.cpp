/*
 * Maps a key to a text file in the data folder and keeps a single UTF-8 line there.
 */
#include "foundation/storage/FileCRUD.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <QFile>

QString FileCRUD::GetPathOfFile(const QString& fileName) {
    return Platform::DataPath(fileName + ".txt");
}

bool FileCRUD::SaveToFile(const QString& data, const QString& fileName) {
    // The newline ends the one line; data with a newline of its own is cut there on loading.
    return Files::Write(GetPathOfFile(fileName), data.toUtf8() + '\n');
}

std::optional<QString> FileCRUD::LoadFromFile(const QString& fileName) {
    const auto content = Files::Read(GetPathOfFile(fileName));
    if (!content)
        return std::nullopt;
    // Cutting at both characters makes either line ending load alike: "abc\r\n" gives "abc".
    return QString::fromUtf8(*content).section('\n', 0, 0).section('\r', 0, 0);
}

void FileCRUD::DeleteFile(const QString& fileName) {
    QFile file(GetPathOfFile(fileName));
    if (!file.exists())
        Log::Info("File of name " + file.fileName() + " not found");
    else if (file.remove())
        Log::Info("File of name " + file.fileName() + " deleted");
    else
        Log::Info("Exception; " + file.errorString());
}
