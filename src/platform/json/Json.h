#pragma once

#include "platform/json/JsonCodec.h"

#include <QAnyStringView>

/// Lists the members of a record that are read from and written to JSON, in order. Put it in the public section:
///
///     struct Item {
///         QString id;
///         bool isDefault = false;
///         std::vector<Price> prices;
///         JSON_RECORD(id, Json::Named("default", isDefault), prices)
///     };
///
/// A member may be a QString, bool, number, enumeration (as its number), record, Json::Raw, or a std::vector, QList,
/// std::array, std::map, std::optional or std::shared_ptr of those.
#define JSON_RECORD(...)                                                                                               \
    template <class Visitor>                                                                                           \
    void VisitJsonMembers([[maybe_unused]] Visitor& jsonVisitor) {                                                     \
        JSON_VISIT_ALL(__VA_ARGS__)                                                                                    \
    }

/// As JSON_RECORD, for a record that adds members to those of its base.
#define JSON_DERIVED_RECORD(Base, ...)                                                                                 \
    template <class Visitor>                                                                                           \
    void VisitJsonMembers(Visitor& jsonVisitor) {                                                                      \
        Base::VisitJsonMembers(jsonVisitor);                                                                           \
        JSON_VISIT_ALL(__VA_ARGS__)                                                                                    \
    }

// The preprocessor has no loop: each rescan visits one more member, 64 in all.
#define JSON_VISIT_ALL(...) __VA_OPT__(JSON_RESCAN_64(JSON_VISIT(__VA_ARGS__)))
#define JSON_VISIT(member, ...)                                                                                        \
    jsonVisitor(#member, member);                                                                                      \
    __VA_OPT__(JSON_VISIT_AGAIN JSON_PARENTHESES(__VA_ARGS__))
#define JSON_VISIT_AGAIN() JSON_VISIT
#define JSON_PARENTHESES ()
#define JSON_RESCAN_64(...) JSON_RESCAN_16(JSON_RESCAN_16(JSON_RESCAN_16(JSON_RESCAN_16(__VA_ARGS__))))
#define JSON_RESCAN_16(...) JSON_RESCAN_4(JSON_RESCAN_4(JSON_RESCAN_4(JSON_RESCAN_4(__VA_ARGS__))))
#define JSON_RESCAN_4(...) JSON_RESCAN(JSON_RESCAN(JSON_RESCAN(JSON_RESCAN(__VA_ARGS__))))
#define JSON_RESCAN(...) __VA_ARGS__

namespace Json {

/// The JSON text of a record, list or single value. An empty optional or pointer is written as null.
template <class T>
QString Write(const T& value, Layout layout = Layout::Compact) {
    const auto document = Dom::Create();
    Codec<T>::Write(*document, value);
    return Dom::Print(*document, layout);
}

/// The value in a JSON text; nothing when the text is not JSON, is null or does not have the shape of T.
/// Absent and null members keep their defaults, and unknown members are ignored.
template <class T>
std::optional<T> Read(QAnyStringView text) {
    const auto document = Dom::Parse(text);
    std::optional<T> value(std::in_place);
    if (!document || Dom::IsNull(*document) || !Codec<T>::Read(*document, *value))
        return std::nullopt;
    return value;
}

/// As Read, for a record that will be shared; null when it is unreadable.
template <class T>
std::shared_ptr<T> ReadShared(QAnyStringView text) {
    return Read<std::shared_ptr<T>>(text).value_or(nullptr);
}

} // namespace Json
