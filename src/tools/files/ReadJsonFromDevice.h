#pragma once

#include "engine/core/Log.h"
#include "tools/files/ItemsJsonHelper.h"
#include "tools/files/ReadWriteStringFile.h"

namespace Downloader::DownloadItemsExtra {

/// Reads a descriptor file of `T` records, once per run.
template <class T>
class ReadJsonFromDevice {
public:
    /// Null when the file is missing or unreadable.
    static const std::vector<T>* CheckAndGetJsonData(const QString& fileName) {
        static std::vector<T> records;
        if (!ReadWriteStringFile::CheckFileExists(ReadWriteStringFile::PathOf(fileName))) {
            Log::Error("File not found");
            return nullptr;
        }
        if (records.empty())
            records = ParseFromJsonToAssetBundleInfo(fileName);
        return records.empty() ? nullptr : &records;
    }

    static std::vector<T> ParseFromJsonToAssetBundleInfo(const QString& fileName) {
        const QString text = ReadWriteStringFile::ReadString(fileName).value_or(QString());
        return JsonHelper::FromJson<T>(text).value_or(std::vector<T>());
    }
};

} // namespace Downloader::DownloadItemsExtra
