#pragma once

#include <QString>

#include <optional>

namespace KelvoPlugins::Utility {

/// One-line text files in the data folder, each named after a key.
class FileCRUD {
public:
    static QString GetPathOfFile(const QString& fileName);
    /// False when the file cannot be written.
    static bool SaveToFile(const QString& data, const QString& fileName);
    /// The first line; nothing when there is no such file.
    static std::optional<QString> LoadFromFile(const QString& fileName);
    static void DeleteFile(const QString& fileName);
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::FileCRUD;
