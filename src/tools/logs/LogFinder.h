#pragma once

#include "engine/scene/SceneComponent.h"
#include "tools/logs/LogInfo.h"

namespace Logger::Scripts {

/// Searches the messages of all records for an exact piece of text.
class LogFinder : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool menuShown MEMBER _menuShown NOTIFY menuShownChanged)
public:
    Q_INVOKABLE void ShowLogFinderMenu() { SetMenuShown(true); }
    Q_INVOKABLE void SearchLog(const QString& text);
    void SetMenuShown(bool shown);

signals:
    /// Not raised when nothing matches.
    void OnLogSearchComplete(const Logger::Scripts::LogList& matches);
    void menuShownChanged();

private:
    void ShowLogs(const LogList& matchingLogs);

    bool _menuShown = false;
};

} // namespace Logger::Scripts
