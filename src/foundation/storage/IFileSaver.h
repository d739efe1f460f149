#pragma once

#include "foundation/storage/FileCRUD.h"
#include "foundation/storage/JsonHelper.h"

/// Keeps records in a one-line file. An empty, absent or unreadable file loads as nothing.
template <class T>
class IFileSaver {
public:
    static void SaveArray(const std::vector<T>& array, const QString& destinationFilePath) {
        FileCRUD::SaveToFile(JsonHelper::ToJson(array), destinationFilePath);
    }

    static std::optional<std::vector<T>> LoadArray(const QString& destinationFilePath) {
        auto array = JsonHelper::FromJsonWithObject<T>(FileCRUD::LoadFromFile(destinationFilePath).value_or(""));
        return array && !array->empty() ? std::move(array) : std::nullopt;
    }

    /// Unlike an array, an empty list is not written.
    static void SaveList(const std::vector<T>& list, const QString& destinationFilePath) {
        if (!list.empty())
            SaveArray(list, destinationFilePath);
    }

    static std::optional<std::vector<T>> LoadList(const QString& destinationFilePath) {
        return LoadArray(destinationFilePath);
    }
};
