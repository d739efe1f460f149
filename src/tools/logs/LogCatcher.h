#pragma once

#include "engine/scene/SceneComponent.h"
#include "tools/logs/LogInfo.h"

namespace Logger::Scripts {

/// Where new records are announced, always on the main thread.
class LogCatcherEvents : public QObject {
    Q_OBJECT
signals:
    void OnNewLogFound(const Logger::Scripts::LogInfo& record);
    void OnNewActivityLogFound(const Logger::Scripts::LogInfo& record);
};

/// Turns the lines of the log into records for as long as it is enabled.
class LogCatcher : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static LogCatcherEvents* Events();

    static void ShowCustomLog(const QString& message, ECustomLogType type, const std::optional<QString>& trace = {});
    /// A record for the tracker alone; it does not depend on `isReadLog`.
    static void AddActivityLog(const QString& message, const QString& trace, ECustomLogType type);
    static ECustomLogType GetCustomTypeEqualsSystemLogType(LogType type);

    static inline bool isReadLog = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SystemLog(const LogMessage& message);
    void OnSceneChanged(int index);

    static inline QString _currentSceneName = "NoScene";
};

} // namespace Logger::Scripts
