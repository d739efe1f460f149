#pragma once

#include <QString>

namespace FileHandling {

/// Whole text files in a subfolder of the data folder.
class FileManager {
public:
    static constexpr const char* SaveDirectory = "/SaveData/";

    static void SaveTextToFile(const QString& data, const QString& fileName);
    static void AppendTextToFile(const QString& text, const QString& fileName);
    /// "error in file" when it is missing or unreadable.
    static QString LoadTextFromFile(const QString& fileName);
    static void ClearTextFile(const QString& fileName);
};

} // namespace FileHandling
