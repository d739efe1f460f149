#pragma once

#include <QString>

#include <utility>
#include <vector>

/// Names and values in order; a name may repeat.
using HttpFields = std::vector<std::pair<QString, QString>>;

/// Builds and checks web addresses.
namespace Url {

/// Percent-encodes everything that has a meaning in an address, "+" and "/" included.
QString Encode(const QString& value);
/// "a=1&b=2", encoded.
QString EncodeFields(const HttpFields& fields);
/// The address with the fields added to its query.
QString WithQuery(const QString& url, const HttpFields& fields);
/// True for a well-formed http or https address.
bool IsWeb(const QString& url);

} // namespace Url
