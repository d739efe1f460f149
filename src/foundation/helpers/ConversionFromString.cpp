#include "foundation/helpers/ConversionFromString.h"

#include "engine/core/Log.h"
#include "foundation/helpers/SimpleUUIDProvider.h"

QDateTime ZeroDate() {
    return {QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
}

QDateTime ParseDate(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const auto format : {Qt::ISODateWithMs, Qt::RFC2822Date}) {
        if (const auto date = QDateTime::fromString(trimmed, format); date.isValid())
            return date;
    }
    return QDateTime::fromString(trimmed, trimmed.contains(' ') ? "M/d/yyyy H:mm:ss" : "M/d/yyyy");
}

std::optional<QString> ConversionFromString::ToUUID(const QString& val) {
    if (val.size() >= SimpleUUIDProvider::digitCount)
        return SimpleUUIDProvider::GetDashedUUID(val.left(SimpleUUIDProvider::digitCount));
    Log::Error("Error: converting to UUID: the text is too short");
    return std::nullopt;
}

int ConversionFromString::ToInt(const QString& val) {
    bool readable = false;
    const int number = val.toInt(&readable);
    if (!readable && !val.isEmpty())
        Log::Error("Conversion error: the text is not a whole number");
    return number;
}

QDateTime ConversionFromString::ToDate(const QString& val) {
    if (const QDateTime date = ParseDate(val); date.isValid())
        return date;
    if (!val.isEmpty())
        Log::Error("error while converting string " + val + " to date and time format. The format is unknown");
    return ZeroDate();
}

QString ConversionFromString::ColorIt(const QString& val, ColorType color) {
    return "<Color=" + ColorName(color) + ">" + val + "</Color>";
}
