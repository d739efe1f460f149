#pragma once

#include <QAnyStringView>
#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace Json {

using Node = nlohmann::ordered_json;

enum class Layout { Compact, Indented };

/// The few operations that the mapper needs of the JSON library, whose large header is thus compiled only once.
namespace Dom {

std::shared_ptr<Node> Create();
/// Null for a text that is not JSON or is nested absurdly deep.
std::shared_ptr<Node> Parse(QAnyStringView text);
QString Print(const Node& node, Layout layout);

bool IsNull(const Node& node);
bool IsObject(const Node& node);
bool IsArray(const Node& node);
const Node* Find(const Node& object, const char* name);
std::vector<const Node*> Elements(const Node& array);
std::vector<std::pair<QString, const Node*>> Members(const Node& object);

/// False when the node holds something else. Servers are loose about scalars, so a number is also read from its text
/// and a text from a number, and a flag and the numbers 0 and 1 stand for each other.
bool Get(const Node& node, bool& value);
bool Get(const Node& node, qint64& value);
bool Get(const Node& node, float& value);
bool Get(const Node& node, double& value);
bool Get(const Node& node, QString& value);

void Set(Node& node, bool value);
void Set(Node& node, qint64 value);
void Set(Node& node, float value);
void Set(Node& node, double value);
void Set(Node& node, const QString& value);
/// Copies in the value of a JSON text; null when it is unreadable.
void SetParsed(Node& node, const QString& text);
void SetEmptyObject(Node& node);
void SetEmptyArray(Node& node);
Node& AddMember(Node& object, const char* name);
Node& AddElement(Node& array);

} // namespace Dom
} // namespace Json
