/*
 * Wraps nlohmann::json behind a few functions on Node, so that the codecs do not touch the
 * library. Parse checks the nesting before it builds a document, and gives null for bad text where
 * the library would throw. The getters are lenient about how a number is written, and build on
 * each other: bool goes through qint64, and qint64 and float go through double. They answer false
 * for a value that does not fit, and may have changed the output by then.
 */
#include "platform/json/JsonDom.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Json::Dom {
namespace {

constexpr int maxDepth = 64;
constexpr int indentWidth = 4;

/// The library copies and prints recursively, so a hostile document could overflow the stack.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops as soon as the limit is passed: 64 levels are accepted, and the 65th open bracket ends
    // the scan. Brackets inside strings do not count.
    for (size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char character = text[i];
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\';
        else if (character == '[' || character == '{')
            ++depth;
        else if (character == ']' || character == '}')
            --depth;
    }
    return depth > maxDepth;
}

QString TextOf(const Node& string) {
    // get_ref throws for another type, so the node must hold a string.
    return QString::fromStdString(string.get_ref<const std::string&>());
}

} // namespace

std::shared_ptr<Node> Create() {
    return std::make_shared<Node>();
}

std::shared_ptr<Node> Parse(QAnyStringView text) {
    const std::string utf8 = text.toString().toStdString();
    if (IsTooDeep(utf8))
        return nullptr;
    auto document = std::make_shared<Node>(Node::parse(utf8, nullptr, /*allow_exceptions=*/false));
    // With exceptions off, the library marks invalid text by a discarded value.
    return document->is_discarded() ? nullptr : document;
}

QString Print(const Node& node, Layout layout) {
    // A negative indent makes the library print on a single line.
    const int indent = layout == Layout::Indented ? indentWidth : -1;
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    return QString::fromStdString(node.dump(indent, ' ', /*ensure_ascii=*/false, Node::error_handler_t::replace));
}

bool IsNull(const Node& node) {
    return node.is_null();
}

bool IsObject(const Node& node) {
    return node.is_object();
}

bool IsArray(const Node& node) {
    return node.is_array();
}

const Node* Find(const Node& object, const char* name) {
    const auto member = object.find(name);
    // Points into the object, so it is valid only while the document lives and is not changed. The
    // same holds for the pointers from Elements and Members.
    return member == object.end() ? nullptr : &*member;
}

std::vector<const Node*> Elements(const Node& array) {
    std::vector<const Node*> elements;
    for (const Node& element : array)
        elements.push_back(&element);
    return elements;
}

std::vector<std::pair<QString, const Node*>> Members(const Node& object) {
    std::vector<std::pair<QString, const Node*>> members;
    for (auto member = object.begin(); member != object.end(); ++member)
        members.emplace_back(QString::fromStdString(member.key()), &*member);
    return members;
}

bool Get(const Node& node, bool& value) {
    qint64 number = 0;
    // true, 1, 1.0 and the text "1" all read as true, while 2 and the text "true" are refused.
    if (!Get(node, number) || (number != 0 && number != 1))
        return false;
    value = number == 1;
    return true;
}

bool Get(const Node& node, qint64& value) {
    if (node.is_boolean()) {
        value = node.get<bool>();
        return true;
    }
    if (node.is_number_integer()) {
        value = node.get<qint64>();
        // An unsigned number beyond the signed range turns negative in the conversion, which gives
        // it away: 18446744073709551615 becomes -1 and is refused.
        return !node.is_number_unsigned() || value >= 0;
    }
    // This is 2 to the power of 53; above it a double can no longer hold every whole number. Below
    // it 1e3 and "12" are accepted, and 1.5 is not.
    constexpr double largestExact = 9007199254740992.0;
    double number = 0;
    if (!Get(node, number) || std::trunc(number) != number || std::abs(number) > largestExact)
        return false;
    value = static_cast<qint64>(number);
    return true;
}

bool Get(const Node& node, float& value) {
    double number = 0;
    // A little slack, since the largest float's short decimal form lies just above it.
    constexpr double largest = std::numeric_limits<float>::max();
    if (!Get(node, number) || std::abs(number) > largest * (1 + 1e-7))
        return false;
    // A number within the slack, such as 3.4028235e38, is brought back to the largest float before
    // the cast.
    value = static_cast<float>(std::clamp(number, -largest, largest));
    return true;
}

bool Get(const Node& node, double& value) {
    bool isNumber = node.is_number();
    if (isNumber)
        value = node.get<double>();
    else if (node.is_string())
        value = TextOf(node).toDouble(&isNumber);
    // Text such as "inf" or "nan" can convert to a double, so it is refused here.
    return isNumber && std::isfinite(value);
}

bool Get(const Node& node, QString& value) {
    if (!node.is_string() && !node.is_number())
        return false;
    // A number is accepted as its JSON text, so an identifier sent as 42 reads as "42".
    value = node.is_string() ? TextOf(node) : Print(node, Layout::Compact);
    return true;
}

void Set(Node& node, bool value) {
    node = value;
}

void Set(Node& node, qint64 value) {
    node = value;
}

void Set(Node& node, float value) {
    // Widened through its shortest decimal form, or 0.725f would be written as 0.7250000238418579.
    std::array<char, 32> digits{};
    // to_chars writes no terminating zero, so the end it returns marks the digits for from_chars.
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double widened = 0;
    std::from_chars(digits.data(), end, widened);
    node = widened;
}

void Set(Node& node, double value) {
    node = value;
}

void Set(Node& node, const QString& value) {
    node = value.toStdString();
}

void SetParsed(Node& node, const QString& text) {
    const auto parsed = Parse(text);
    // Text that does not parse is written as null, which keeps the surrounding document valid.
    node = parsed ? std::move(*parsed) : Node();
}

void SetEmptyObject(Node& node) {
    node = Node::object();
}

void SetEmptyArray(Node& node) {
    node = Node::array();
}

Node& AddMember(Node& object, const char* name) {
    // Adds a null member when the name is new, and returns the existing one otherwise.
    return object[name];
}

Node& AddElement(Node& array) {
    // The next addition may move the elements, so the reference must be used before then.
    return array.emplace_back();
}

} // namespace Json::Dom
