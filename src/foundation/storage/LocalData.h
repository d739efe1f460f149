/*
 * Passes key-value calls on to Preferences. The array and list methods end in the object pair, so
 * they share one format: what SaveList stores, GetArray can read for the same element type. All of
 * them share one set of keys, so saving under a used key replaces what was there.
 */
#pragma once

#include "platform/storage/Preferences.h"

#include <vector>

namespace KelvoPlugins::LocalDataSaveSystem {

/// The services' key-value store: texts, records and bare arrays. What is absent or unreadable gives the default.
class LocalData {
public:
    static void SaveString(const QString& key, const QString& data) { Preferences::SetString(key, data); }
    static QString GetString(const QString& key) { return Preferences::GetString(key); }
    static void DeleteData(const QString& key) { Preferences::DeleteKey(key); }

    template <class T>
    static void SaveObject(const QString& key, const T& data) {
        Preferences::SetRecord(key, data);
    }

    template <class T>
    static T GetObject(const QString& key, T defaultData = {}) {
        // The default is a parameter taken by value, so moving it out leaves the caller's object
        // alone unless the caller moved it in.
        return Preferences::GetRecord<T>(key).value_or(std::move(defaultData));
    }

    template <class T>
    static void SaveArray(const QString& key, const std::vector<T>& data) {
        SaveObject(key, data);
    }

    template <class T>
    static std::vector<T> GetArray(const QString& key, std::vector<T> defaultData = {}) {
        // GetObject deduces the whole vector as its record type from this argument.
        return GetObject(key, std::move(defaultData));
    }

    template <class T>
    static void SaveList(const QString& key, const std::vector<T>& data) {
        SaveArray(key, data);
    }

    template <class T>
    static std::vector<T> GetList(const QString& key, std::vector<T> defaultData = {}) {
        return GetArray(key, std::move(defaultData));
    }
};

} // namespace KelvoPlugins::LocalDataSaveSystem

using KelvoPlugins::LocalDataSaveSystem::LocalData;
