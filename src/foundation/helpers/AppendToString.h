#pragma once

#include "platform/net/Url.h"

#include <QStringList>

namespace KelvoPlugins::Utility {

/// Edits the end of an address or a file name.
class AppendToString {
public:
    /// Adds `field` to the query once for each value, percent-encoded.
    static QString AddUrlParam(const QString& val, const QString& field, const QStringList& fieldValues) {
        HttpFields fields;
        for (const QString& value : fieldValues)
            fields.emplace_back(field, value);
        return fields.empty() ? val : Url::WithQuery(val, fields);
    }

    /// The text before the first dot.
    static QString RemoveExtension(const QString& val) { return val.section('.', 0, 0); }
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::AppendToString;
