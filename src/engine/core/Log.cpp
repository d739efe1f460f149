#include "engine/core/Log.h"

#include <QScopedValueRollback>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> isVerbose = qEnvironmentVariableIsSet("PEXARO_VERBOSE");
std::atomic<bool> isEnabled = true;

void Write(const LogMessage& message) {
    if (!isEnabled)
        return;
    if (message.type != LogType::Info || isVerbose) {
        static constexpr const char* labels[] = {"info", "warning", "error", "exception"};
        std::fprintf(stderr, "%s: %s\n", labels[static_cast<int>(message.type)], qUtf8Printable(message.text));
    }

    thread_local bool announcing = false;
    if (announcing)
        return;
    const QScopedValueRollback guard(announcing, true);
    emit Log::Events()->messageLogged(message);
}

QString Origin(const char* function, const char* file, int line) {
    if (!file)
        return {};
    return QStringLiteral("%1 (%2:%3)").arg(function, QString(file).section('/', -1), QString::number(line));
}

void Write(LogType type, const QString& text, const std::source_location& where) {
    Write({type, text, Origin(where.function_name(), where.file_name(), static_cast<int>(where.line()))});
}

void WriteQtMessage(QtMsgType qtType, const QMessageLogContext& context, const QString& text) {
    // Qt also warns about a bare machine, such as a container, where it copes perfectly well.
    // And it remarks on each font that it passes over on the way to the one for a script, as with a name in Hindi.
    const bool isInfo = qtType == QtDebugMsg || qtType == QtInfoMsg || text.contains("XDG_RUNTIME_DIR") ||
                        text.contains("propagateSizeHints") || text.contains("OpenType support missing");
    const LogType type = isInfo ? LogType::Info : qtType == QtWarningMsg ? LogType::Warning : LogType::Error;
    Write({type, text, Origin(context.function, context.file, context.line), true});
}

} // namespace

void Log::Info(const QString& text, std::source_location where) {
    Write(LogType::Info, text, where);
}

void Log::Warning(const QString& text, std::source_location where) {
    Write(LogType::Warning, text, where);
}

void Log::Error(const QString& text, std::source_location where) {
    Write(LogType::Error, text, where);
}

void Log::Exception(const QString& text, std::source_location where) {
    Write(LogType::Exception, text, where);
}

LogEvents* Log::Events() {
    static auto* events = new LogEvents; // Never destroyed: destructors of other statics may still log.
    return events;
}

void Log::CaptureQtMessages() {
    Events();
    qInstallMessageHandler(WriteQtMessage);
}

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool Log::IsEnabled() {
    return isEnabled;
}
