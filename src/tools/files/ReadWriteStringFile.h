#pragma once

#include <QStringList>

#include <optional>

/// The developer tools' text files in the data folder. Problems are logged.
class ReadWriteStringFile {
public:
    /// Writes a new file with a closing line break; an existing one is left as it is.
    static bool WriteString(const QString& content, const QString& fileName, const QString& folderName);
    /// `fileName` may be a full path.
    static std::optional<QString> ReadString(const QString& fileName, const QString& folderName);
    /// The full paths of the folder's JSON files.
    static QStringList GetAllFileNames(const QString& folderName);
    static void DeleteFile(const QString& path);
    static void CheckFolderExists(const QString& path);
    static bool CheckFileExists(const QString& path);

    // For a file at the top of the data folder, named with its leading separator.
    /// Appends a line.
    static void WriteString(const QString& content, const QString& fileName);
    static std::optional<QString> ReadString(const QString& fileName);
    static QString PathOf(const QString& fileName);
};
