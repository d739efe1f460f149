/*
 * Lets QML buttons drive the log console through two shared instances. Each type button goes
 * through Filter, which sets the processor's type and then marks the button in LogManager; a
 * forced refresh marks it too, while clearing leaves the marking alone.
 */
#pragma once

#include "tools/logs/LogManager.h"

namespace Logger::Scripts {

/// What the console's type buttons do. It sits on the button, whose name marks it as highlighted.
class LogButtonClick : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ShowErrorLogs() { Filter(ECustomLogType::Error); }
    Q_INVOKABLE void ShowAssertLog() { Filter(ECustomLogType::Assert); }
    Q_INVOKABLE void ShowWarningLogs() { Filter(ECustomLogType::Warning); }
    Q_INVOKABLE void ShowNormalLogs() { Filter(ECustomLogType::Log); }
    Q_INVOKABLE void ShowExceptionLogs() { Filter(ECustomLogType::Exception); }
    Q_INVOKABLE void ShowAllLogs() { Filter(ECustomLogType::AllLogs); }
    Q_INVOKABLE void ShowNewLogTypeA() { Filter(ECustomLogType::NewLogTypeA); }
    Q_INVOKABLE void ClearAllLogs() { LogProcessor::Instance()->ClearAllLogs(); }

    Q_INVOKABLE void ForceShowLogs() {
        LogProcessor::Instance()->ForceShowLogs();
        ButtonClicked();
    }

private:
    void Filter(ECustomLogType type) {
        LogProcessor::Instance()->ChangeCurrentLogType(type);
        ButtonClicked();
    }

    // The name is read from the item this component sits on, so buttons need different object
    // names to be told apart.
    void ButtonClicked() { LogManager::Instance()->ChangeCLickedButtonProperties(Item()->objectName()); }
};

} // namespace Logger::Scripts
