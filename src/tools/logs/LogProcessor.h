#pragma once

#include "engine/scene/SceneComponent.h"
#include "tools/logs/LogInfo.h"

namespace Logger::Scripts {

/// Keeps the captured records: those that the console can show, and those that the tracker has yet to take.
class LogProcessor : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString detailText READ GetCurrentDetailLog NOTIFY detailChanged)
public:
    static LogProcessor* Instance() { return _instance; }

    void AddNewLog(const LogInfo& record);
    void AddNewActivityLog(const LogInfo& record);

    void ChangeCurrentLogType(ECustomLogType type);
    /// Clears the console; the tracker still gets the records.
    void ClearAllLogs();
    void ForceShowLogs() { emit OnRefreshRequested(); }

    /// Every record since the last clear, whatever the filter.
    LogList GetAllViewableLogs() const { return logsToShow; }
    /// Hands over what the tracker has not had yet.
    LogList GetAllLogsToSave();

    /// A row has been given a record: the number of rows filled so far, which picks the row's colour.
    Q_INVOKABLE int ShowLogs() { return ++shownLogsCount; }

    void ShowDetailLog(const LogInfo& record);
    QString GetCurrentDetailLog() const { return _currentDetaiLog; }

signals:
    /// A new record passes the filter.
    void OnLogAdded(const Logger::Scripts::LogInfo& record);
    void OnLogTypeChanged(const Logger::Scripts::LogList& records);
    void OnLogsCleared();
    void OnRefreshRequested();
    void detailChanged();

protected:
    void OnCreate() override;

private:
    bool PassesFilter(const LogInfo& record) const;

    static inline QPointer<LogProcessor> _instance;

    ECustomLogType _currentLogType = ECustomLogType::AllLogs;
    LogList logsToSave;
    LogList logsToShow;
    LogList hiddenLogs;
    LogList _listofClearedLogs;
    QString _currentDetaiLog;
    int shownLogsCount = 0;
};

} // namespace Logger::Scripts
