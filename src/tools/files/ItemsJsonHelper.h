/*
 * Converts vectors of records to and from JSON text by passing them through a wrapper record with
 * a single list field. Reading unwraps the list, writing wraps it, and one variant writes the list
 * without a wrapper.
 */
#pragma once

#include "platform/json/Json.h"

#include <vector>

namespace Downloader::DownloadItemsExtra {

/// Lists as the developer tools store them: {"items": [...]}.
class JsonHelper {
public:
    template <class T>
    static std::optional<std::vector<T>> FromJson(const QString& text) {
        std::optional<Wrapper<T>> wrapper = Json::Read<Wrapper<T>>(text);
        // Text that does not read as the wrapper gives nothing, while an empty list gives an empty
        // vector.
        return wrapper ? std::optional(std::move(wrapper->items)) : std::nullopt;
    }

    template <class T>
    static QString ToJson(std::vector<T> items, bool prettyPrint = false) {
        return Json::Write(Wrapper<T>{std::move(items)}, prettyPrint ? Json::Layout::Indented : Json::Layout::Compact);
    }

    /// The bare array.
    template <class T>
    static QString ToJsonForNonClassArray(const std::vector<T>& items) {
        return Json::Write(items);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> items;
        JSON_RECORD(items)
    };
};

} // namespace Downloader::DownloadItemsExtra

namespace Logger::Scripts {
using Downloader::DownloadItemsExtra::JsonHelper;
}
