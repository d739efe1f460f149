#pragma once

#include "platform/json/Json.h"

#include <QMap>
#include <QVariantHash>

#include <optional>

namespace KelvoPlugins::Utility {

/// One entry of a stored map.
struct DataWithKey {
    QString key;
    QString data;
    qint64 expire_time = 0;
    JSON_RECORD(key, data, expire_time)
};

/// Keeps a map of texts in a one-line file. An empty map is not written; an unreadable file loads as nothing.
class DataWithKeySaver {
public:
    using Dictionary = QMap<QString, QString>;

    static void SaveDictionaryToFile(const Dictionary& dictionary, const QString& fileName);
    static std::optional<Dictionary> LoadDataToDictionary(const QString& fileName);
    /// The values are stored as text.
    static void SaveHashTableToFile(const QVariantHash& hashtable, const QString& fileName);
    static std::optional<QVariantHash> LoadDataToHashtable(const QString& fileName);
    static void DeleteFile(const QString& fileName);
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::DataWithKeySaver;
