#pragma once

#include "foundation/helpers/AppendToString.h"
#include "foundation/helpers/ColorType.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"

/// Text helpers.
namespace StringExtension {

inline QString ColorIt(const QString& val, ColorType color) {
    return "<color=" + ColorName(color).toLower() + "> " + val + " </color>";
}

inline void CopyToClipboard(const QString& str) {
    Device::CopyToClipboard(str);
}

/// The text, or its start and an ellipsis when it is longer than `most`. Text from outside can be of any length, and
/// laying out megabytes of it would hold the screen for minutes.
inline QString Shortened(const QString& text, qsizetype most = 500) {
    return text.size() <= most ? text : text.left(most) + QChar(0x2026);
}

inline QString FirstLetterToUpper(const QString& str) {
    return str.left(1).toUpper() + str.mid(1);
}

inline QString AddUrlParam(const QString& val, const QString& field, const QStringList& fieldValues) {
    return AppendToString::AddUrlParam(val, field, fieldValues);
}

template <class T>
QString Stringify(const T& obj) {
    return Json::Write(obj);
}

} // namespace StringExtension
