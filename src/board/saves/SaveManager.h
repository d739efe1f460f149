/*
 * Converts records to and from JSON in templates, and leaves paths, file access and logging to the
 * untyped helpers.
 */
#pragma once

#include "platform/json/Json.h"

/// Keeps records as JSON files in the data folder. Failures are logged.
class SaveManager {
public:
    template <class T>
    static void SaveData(const T& dataObject, const QString& fileName) {
        WriteText(fileName, Json::Write(dataObject));
    }

    template <class T>
    static std::optional<T> LoadData(const QString& fileName) {
        const std::optional<QByteArray> text = ReadText(fileName);
        std::optional<T> data = text ? Json::Read<T>(*text) : std::nullopt;
        // ReadText has already logged a missing or unreadable file, so only text that does not
        // parse as T is reported here. The caller gets an empty optional in each case.
        if (text && !data)
            ReportUnreadable(fileName);
        return data;
    }

    /// Leaves the file empty.
    static void Clear(const QString& fileName);
    static bool FileExists(const QString& fileName);

private:
    static bool WriteText(const QString& fileName, const QString& text);
    static std::optional<QByteArray> ReadText(const QString& fileName);
    static void ReportUnreadable(const QString& fileName);
};
