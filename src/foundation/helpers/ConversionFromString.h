#pragma once

#include "foundation/helpers/ColorType.h"

#include <QDateTime>

#include <optional>

/// 0001-01-01 00:00, which stands for "no date".
QDateTime ZeroDate();

/// Reads an ISO 8601, RFC 2822 or month-first date with an optional time; invalid when it is none of these.
QDateTime ParseDate(const QString& text);

namespace KelvoPlugins::Utility {

/// Conversions that log what they cannot read and answer with a neutral value.
class ConversionFromString {
public:
    /// The first 32 characters in groups of 8-4-4-4-12; nothing when there are fewer.
    static std::optional<QString> ToUUID(const QString& val);
    static int ToInt(const QString& val);
    static QDateTime ToDate(const QString& val);
    static QString ColorIt(const QString& val, ColorType color);
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::ConversionFromString;
