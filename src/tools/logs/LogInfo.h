#pragma once

#include "platform/json/Json.h"

#include <QDateTime>
#include <QObject>

namespace Logger::Scripts {
Q_NAMESPACE

enum class ECustomLogType {
    Error,
    Assert,
    Warning,
    Log,
    Exception,
    AllLogs, ///< Only a filter of the console.
    NewLogTypeA,
    ActivityLog,
    ApplicationState,
};
Q_ENUM_NS(ECustomLogType)

QString NameOf(ECustomLogType type);

/// The local date and time as records carry it.
QString TimeStamp(const QDateTime& time);

/// One record of the console and the tracker, as it is uploaded and saved.
struct LogInfo {
    QString log_message;
    QString log_trace;
    QString log_type;
    QString log_scene_name;
    QString internet_status;
    QString originated_time;
    JSON_RECORD(log_message, log_trace, log_type, log_scene_name, internet_status, originated_time)

    static LogInfo Make(const QString& message, const QString& trace, ECustomLogType type, const QDateTime& time,
                        const QString& sceneName);

    ECustomLogType LogType() const;
    void SetLogType(ECustomLogType type) { log_type = NameOf(type); }
    /// As hours:minutes:seconds.
    QString TimeOfDay() const;
};

using LogList = QList<LogInfo>;

} // namespace Logger::Scripts
