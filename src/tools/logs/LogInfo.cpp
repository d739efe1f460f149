/*
 * Builds records that hold their type and time as text, and turns that text back into values for
 * filtering and display.
 */
#include "tools/logs/LogInfo.h"

#include "tools/logs/InternetChecker.h"

#include <QMetaEnum>

namespace Logger::Scripts {
namespace {

// TimeStamp writes this pattern and TimeOfDay parses it, so both must share it.
const auto stampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

QString NameOf(ECustomLogType type) {
    return QMetaEnum::fromType<ECustomLogType>().valueToKey(static_cast<int>(type));
}

QString TimeStamp(const QDateTime& time) {
    return time.toString(stampFormat);
}

LogInfo LogInfo::Make(const QString& message, const QString& trace, ECustomLogType type, const QDateTime& time,
                      const QString& sceneName) {
    // The values fill the fields by position and must follow their declaration order in LogInfo.
    return {message,        trace, NameOf(type), sceneName, InternetChecker::CheckInternet() ? "True" : "False",
            TimeStamp(time)};
}

ECustomLogType LogInfo::LogType() const {
    bool isKnown = false;
    const int value = QMetaEnum::fromType<ECustomLogType>().keyToValue(qPrintable(log_type), &isKnown);
    // Text that names no enumerator is treated as Log.
    return isKnown ? static_cast<ECustomLogType>(value) : ECustomLogType::Log;
}

QString LogInfo::TimeOfDay() const {
    return QDateTime::fromString(originated_time, stampFormat).toString("HH:mm:ss");
}

} // namespace Logger::Scripts
