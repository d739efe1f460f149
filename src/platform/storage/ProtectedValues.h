#pragma once

#include "platform/json/Json.h"

#include <QString>

/// Credentials, kept among the preferences but encrypted with a key that only this data folder has.
class ProtectedValues {
public:
    /// Empty when the value is absent or cannot be decrypted. A readable value under the key is accepted and encrypted.
    static QString GetString(const QString& key);
    static void SetString(const QString& key, const QString& value);
    static void DeleteKey(const QString& key);

    template <class T>
    static std::optional<T> GetRecord(const QString& key) {
        return Json::Read<T>(GetString(key));
    }
    template <class T>
    static void SetRecord(const QString& key, const T& record) {
        SetString(key, Json::Write(record));
    }
};
