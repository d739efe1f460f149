/*
 * Maps C++ types to JSON nodes, with one Codec specialisation for each kind of type, chosen by the
 * concepts below. Records list their members through VisitJsonMembers, which runs with a
 * MemberReader or a MemberWriter, and containers call the codec of their elements, so nested types
 * are handled by recursion. Nulls are dealt with before a codec's Read is called, by
 * ReadUnlessNull or by a check of the caller's own. A false from any Read travels up and fails the
 * whole read, and the value may by then be partly filled.
 */
#pragma once

#include "platform/json/JsonDom.h"

#include <QList>

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <type_traits>

namespace Json {

/// A member whose name in JSON differs from its name in C++.
template <class T>
struct Named {
    Named(const char* name, T& member) : name(name), member(member) {}
    const char* name;
    // A reference, so reading fills the record's own member; a Named must not outlive its record.
    T& member;
};

/// A value of any shape, kept as its JSON text.
struct Raw {
    // An unset value is therefore written as a valid null.
    QString text = QStringLiteral("null");
    bool operator==(const Raw&) const = default;
};

/// Reads and writes one kind of value. Read gets no null node and answers false for a node of the wrong shape.
template <class T>
struct Codec;

/// Null leaves the value at its default.
template <class T>
bool ReadUnlessNull(const Node& node, T& value) {
    return Dom::IsNull(node) || Codec<T>::Read(node, value);
}

/// Fills the members of a record from an object.
struct MemberReader {
    const Node& object;
    // Stays false after the first failure, and the members that follow are then no longer read.
    bool succeeded = true;

    template <class T>
    void operator()(const char* name, T& member) {
        // An absent member is not a failure and keeps the default from the record's declaration.
        if (const Node* node = Dom::Find(object, name))
            succeeded = succeeded && ReadUnlessNull(*node, member);
    }
    // Takes the temporary that a Named entry makes in the member list. The first argument is then
    // the text of the whole expression, not a usable name, so it is ignored.
    template <class T>
    void operator()(const char*, Named<T>&& named) {
        (*this)(named.name, named.member);
    }
};

/// Adds the members of a record to an object.
struct MemberWriter {
    Node& object;

    template <class T>
    void operator()(const char* name, T& member) {
        // The new member starts as null, which is what remains when the codec of an empty optional
        // or pointer writes nothing.
        Codec<T>::Write(Dom::AddMember(object, name), member);
    }
    template <class T>
    void operator()(const char*, Named<T>&& named) {
        (*this)(named.name, named.member);
    }
};

// Met by a type whose public VisitJsonMembers accepts a reader, which JSON_RECORD provides.
template <class T>
concept Record = requires(T& record, MemberReader& reader) {
    record.VisitJsonMembers(reader);
};
template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, QString>;
// bool is an integral type too; without the exclusion it would match both this and Scalar, and the
// choice of codec would be ambiguous.
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept Enumeration = std::is_enum_v<T>;
// A type without a value_type simply does not match, as a failed substitution in a concept is not
// an error.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, QList<typename T::value_type>>;

template <class T>
inline constexpr bool isSharedPointer = false;
template <class T>
inline constexpr bool isSharedPointer<std::shared_ptr<T>> = true;

template <Record T>
struct Codec<T> {
    static bool Read(const Node& node, T& record) {
        if (!Dom::IsObject(node))
            return false;
        MemberReader reader{node};
        record.VisitJsonMembers(reader);
        return reader.succeeded;
    }
    static void Write(Node& node, const T& record) {
        Dom::SetEmptyObject(node);
        MemberWriter writer{node};
        // One member list serves both directions; the writer changes nothing.
        const_cast<T&>(record).VisitJsonMembers(writer);
    }
};

template <Scalar T>
struct Codec<T> {
    static bool Read(const Node& node, T& value) { return Dom::Get(node, value); }
    static void Write(Node& node, const T& value) { Dom::Set(node, value); }
};

template <WholeNumber T>
struct Codec<T> {
    static bool Read(const Node& node, T& value) {
        qint64 number = 0;
        // A number that does not fit is refused, not wrapped: 300 for an 8-bit unsigned member
        // fails and does not become 44.
        if (!Dom::Get(node, number) || !std::in_range<T>(number))
            return false;
        value = static_cast<T>(number);
        return true;
    }
    static void Write(Node& node, T value) { Dom::Set(node, static_cast<qint64>(value)); }
};

/// Any number is accepted: whoever uses the value checks that it names an enumerator.
template <Enumeration T>
struct Codec<T> {
    static bool Read(const Node& node, T& value) {
        // Reading through the underlying type brings its range check along.
        std::underlying_type_t<T> number{};
        if (!Codec<decltype(number)>::Read(node, number))
            return false;
        value = static_cast<T>(number);
        return true;
    }
    static void Write(Node& node, T value) { Dom::Set(node, static_cast<qint64>(value)); }
};

template <>
struct Codec<Raw> {
    static bool Read(const Node& node, Raw& raw) {
        // Any shape is accepted. The text is printed anew, so the spacing of the source is not
        // kept.
        raw.text = Dom::Print(node, Layout::Compact);
        return true;
    }
    static void Write(Node& node, const Raw& raw) { Dom::SetParsed(node, raw.text); }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool Read(const Node& node, std::optional<T>& value) {
        // The inner codec needs a value to fill. Null does not get this far, so a null member
        // leaves the optional as it was.
        value = T{};
        return Codec<T>::Read(node, *value);
    }
    static void Write(Node& node, const std::optional<T>& value) {
        // Writing nothing relies on the node being a fresh null, as Create, AddMember and
        // AddElement deliver it.
        if (value)
            Codec<T>::Write(node, *value);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static bool Read(const Node& node, std::shared_ptr<T>& value) {
        // A new object is made for each read, so others that share the former one do not see it
        // change.
        value = std::make_shared<T>();
        return Codec<T>::Read(node, *value);
    }
    static void Write(Node& node, const std::shared_ptr<T>& value) {
        if (value)
            Codec<T>::Write(node, *value);
    }
};

template <class Range>
void WriteElements(Node& node, const Range& elements) {
    Dom::SetEmptyArray(node);
    for (const auto& element : elements)
        Codec<typename Range::value_type>::Write(Dom::AddElement(node), element);
}

/// A list of pointers never holds a null one after reading; a list of optionals keeps its gaps.
template <List T>
struct Codec<T> {
    static bool Read(const Node& node, T& list) {
        if (!Dom::IsArray(node))
            return false;
        // A list that is present replaces the default contents and is not appended to them.
        list.clear();
        for (const Node* elementNode : Dom::Elements(node)) {
            typename T::value_type element{};
            if (!ReadUnlessNull(*elementNode, element))
                return false;
            // From [1, null, 3] a list of int gets 1, 0, 3 and a list of optionals gets 1, empty,
            // 3. In a list of shared pointers the null is left out, so later elements move up.
            if (!isSharedPointer<decltype(element)> || !Dom::IsNull(*elementNode))
                list.push_back(std::move(element));
        }
        return true;
    }
    static void Write(Node& node, const T& list) { WriteElements(node, list); }
};

template <class T, size_t size>
struct Codec<std::array<T, size>> {
    static bool Read(const Node& node, std::array<T, size>& array) {
        if (!Dom::IsArray(node))
            return false;
        const auto elements = Dom::Elements(node);
        // The length must match exactly; a null element keeps what the array already holds at that
        // index.
        bool succeeded = elements.size() == size;
        for (size_t i = 0; succeeded && i < size; ++i)
            succeeded = ReadUnlessNull(*elements[i], array[i]);
        return succeeded;
    }
    static void Write(Node& node, const std::array<T, size>& array) { WriteElements(node, array); }
};

/// Keys are texts, or integers or enumerations written as decimal texts.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static bool Read(const Node& node, std::map<Key, T>& map) {
        if (!Dom::IsObject(node))
            return false;
        map.clear();
        for (const auto& [name, valueNode] : Dom::Members(node)) {
            // The name is wrapped in a text node so that the key's own codec can read it. For an
            // integer key "12" gives 12, since the number getters accept numeric text, while "1.5"
            // fails the whole map.
            const auto nameNode = Dom::Create();
            Dom::Set(*nameNode, name);
            Key key{};
            // For a null value the right-hand side is not evaluated, so map[key] adds no entry and
            // the key is dropped.
            if (!Codec<Key>::Read(*nameNode, key) ||
                (!Dom::IsNull(*valueNode) && !Codec<T>::Read(*valueNode, map[key])))
                return false;
        }
        return true;
    }
    static void Write(Node& node, const std::map<Key, T>& map) {
        Dom::SetEmptyObject(node);
        for (const auto& [key, value] : map)
            Codec<T>::Write(Dom::AddMember(node, NameOf(key).toUtf8().constData()), value);
    }

private:
    // The counterpart of the key reading above: an enumerator becomes its number in decimal
    // digits.
    static QString NameOf(const Key& key) {
        if constexpr (std::same_as<Key, QString>)
            return key;
        else
            return QString::number(static_cast<qint64>(key));
    }
};

} // namespace Json
