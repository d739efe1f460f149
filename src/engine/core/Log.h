#pragma once

#include <QObject>
#include <QString>

#include <source_location>

enum class LogType { Info, Warning, Error, Exception };

/// One line of the log.
struct LogMessage {
    LogType type = LogType::Info;
    QString text;
    QString origin;      ///< The function, file and line that wrote it.
    bool fromQt = false; ///< Written by Qt or by the QML engine rather than through Log.
};

/// The log's callback.
class LogEvents : public QObject {
    Q_OBJECT
signals:
    /// Raised on the thread that logged. What a listener logs meanwhile is printed but not announced again.
    void messageLogged(const LogMessage& message);
};

/// The application log. Safe on any thread. Never give it a token or the device id.
class Log {
public:
    static void Info(const QString& text, std::source_location where = std::source_location::current());
    static void Warning(const QString& text, std::source_location where = std::source_location::current());
    static void Error(const QString& text, std::source_location where = std::source_location::current());
    static void Exception(const QString& text, std::source_location where = std::source_location::current());

    static LogEvents* Events();

    /// Routes Qt's own messages through this log.
    static void CaptureQtMessages();
    /// Info lines reach standard error only when verbose: set here, or by PEXARO_VERBOSE in the environment.
    static void SetVerbose(bool verbose);
    /// While off, nothing is printed or announced.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};
