#pragma once

#include "platform/json/Json.h"

#include <QString>

/// The key-value store of texts and numbers. Changes reach the disk, in one step, by the end of the frame.
class Preferences {
public:
    /// Switches to this file, after saving the previous one.
    static void Open(const QString& path);

    static bool HasKey(const QString& key);
    static QString GetString(const QString& key, const QString& fallback = {});
    /// The fallback also stands in for a value that is not a whole number.
    static int GetInt(const QString& key, int fallback = 0);
    static void SetString(const QString& key, const QString& value);
    static void SetInt(const QString& key, int value);
    static void DeleteKey(const QString& key);
    static void DeleteAll();

    /// A record or list stored as JSON text; nothing when it is absent or unreadable.
    template <class T>
    static std::optional<T> GetRecord(const QString& key) {
        return Json::Read<T>(GetString(key));
    }
    template <class T>
    static void SetRecord(const QString& key, const T& record) {
        SetString(key, Json::Write(record));
    }

    /// Writes pending changes now.
    static void Save();
};
