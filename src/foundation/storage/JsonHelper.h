#pragma once

#include "platform/json/Json.h"

#include <optional>
#include <vector>

namespace KelvoPlugins::Utility {

/// Lists as JSON, either bare, `[1,2]`, or wrapped, `{"Items":[1,2]}`. Text of the other form reads as nothing.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::optional<std::vector<T>> Items;
        JSON_RECORD(Items)
    };

    template <class T>
    static std::optional<std::vector<T>> FromJsonArray(QAnyStringView json) {
        return Json::Read<std::vector<T>>(json);
    }

    template <class T>
    static std::optional<std::vector<T>> FromJsonList(QAnyStringView json) {
        return FromJsonArray<T>(json);
    }

    template <class T>
    static std::optional<std::vector<T>> FromJsonWithObject(QAnyStringView json) {
        return Json::Read<Wrapper<T>>(json).value_or(Wrapper<T>{}).Items;
    }

    /// The wrapped form.
    template <class T>
    static QString ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return Json::Write(Wrapper<T>{array}, prettyPrint ? Json::Layout::Indented : Json::Layout::Compact);
    }

    /// The bare form.
    template <class T>
    static QString ToJsonForNonClassArray(const std::vector<T>& array) {
        return Json::Write(array);
    }
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::JsonHelper;
