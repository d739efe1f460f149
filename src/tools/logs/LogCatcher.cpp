/*
 * Announces log lines and directly passed messages as LogInfo records on one shared event object,
 * stamped with the current time and the last stored scene name. While the component is enabled, a
 * logged message passes through SystemLog to ShowCustomLog, which drops it if isReadLog is off.
 * Activity records use a signal of their own.
 */
#include "tools/logs/LogCatcher.h"

#include "engine/scene/SceneManager.h"

namespace Logger::Scripts {

LogCatcherEvents* LogCatcher::Events() {
    static LogCatcherEvents events;
    return &events;
}

void LogCatcher::ShowCustomLog(const QString& message, ECustomLogType type, const std::optional<QString>& trace) {
    if (!isReadLog)
        return;
    // The fallback text replaces only an absent trace; an empty one is kept.
    emit Events()->OnNewLogFound(
        LogInfo::Make(message, trace.value_or("Not provided by system"), type, Clock::Now(), _currentSceneName));
}

void LogCatcher::AddActivityLog(const QString& message, const QString& trace, ECustomLogType type) {
    emit Events()->OnNewActivityLogFound(LogInfo::Make(message, trace, type, Clock::Now(), _currentSceneName));
}

ECustomLogType LogCatcher::GetCustomTypeEqualsSystemLogType(LogType type) {
    switch (type) {
    case LogType::Info:
        return ECustomLogType::Log;
    case LogType::Error:
        return ECustomLogType::Error;
    case LogType::Exception:
        return ECustomLogType::Exception;
    // Warning shares the final return, so a value outside the listed cases also becomes a Warning.
    case LogType::Warning:
        break;
    }
    return ECustomLogType::Warning;
}

void LogCatcher::OnCreate() {
    // OnDisable leaves this connection in place, so the scene name stays current while log lines
    // are not being captured.
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &LogCatcher::OnSceneChanged);
}

void LogCatcher::OnEnable() {
    // Qt queues a line from another thread, and the log does not announce what is logged in here.
    connect(Log::Events(), &LogEvents::messageLogged, this, &LogCatcher::SystemLog);
}

void LogCatcher::OnDisable() {
    disconnect(Log::Events(), &LogEvents::messageLogged, this, &LogCatcher::SystemLog);
}

void LogCatcher::SystemLog(const LogMessage& message) {
    ShowCustomLog(message.text, GetCustomTypeEqualsSystemLogType(message.type), message.origin);
}

void LogCatcher::OnSceneChanged(int index) {
    _currentSceneName = SceneManager::SceneName(index);
}

} // namespace Logger::Scripts
