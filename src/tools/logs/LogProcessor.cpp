/*
 * Receives records from LogCatcher's events and keeps separate lists for display and for handover.
 * A normal record enters both logsToShow and logsToSave, an activity record only hiddenLogs. The
 * filter affects what is signalled, not what is stored.
 */
#include "tools/logs/LogProcessor.h"

#include "tools/logs/LogCatcher.h"
#include "tools/logs/NativeAndroid.h"

namespace Logger::Scripts {

void LogProcessor::OnCreate() {
    _instance = this;
    connect(LogCatcher::Events(), &LogCatcherEvents::OnNewLogFound, this, &LogProcessor::AddNewLog);
    connect(LogCatcher::Events(), &LogCatcherEvents::OnNewActivityLogFound, this, &LogProcessor::AddNewActivityLog);
}

void LogProcessor::AddNewLog(const LogInfo& record) {
    logsToSave.append(record);
    logsToShow.append(record);
    // A record held back here is already stored and appears once a matching filter is chosen.
    if (PassesFilter(record))
        emit OnLogAdded(record);
}

void LogProcessor::AddNewActivityLog(const LogInfo& record) {
    hiddenLogs.append(record);
}

void LogProcessor::ChangeCurrentLogType(ECustomLogType type) {
    if (std::exchange(_currentLogType, type) == type) {
        NativeAndroid::ShowToast("Already in " + NameOf(type));
        return;
    }
    LogList matching = logsToShow;
    matching.removeIf([this](const LogInfo& record) { return !PassesFilter(record); });
    // A type without records leaves the list as it is, now under the new filter.
    if (type == ECustomLogType::AllLogs || !matching.isEmpty())
        emit OnLogTypeChanged(matching);
}

void LogProcessor::ClearAllLogs() {
    // Appending keeps the records of earlier clears that have not been handed over yet.
    _listofClearedLogs += std::exchange(logsToSave, {});
    logsToShow.clear();
    emit OnLogsCleared();
}

LogList LogProcessor::GetAllLogsToSave() {
    // Taking the lists empties them, so no record is handed over twice. The order is not by time:
    // if A was cleared and B logged afterwards, B comes before A.
    return std::exchange(logsToSave, {}) + std::exchange(_listofClearedLogs, {}) + std::exchange(hiddenLogs, {});
}

void LogProcessor::ShowDetailLog(const LogInfo& record) {
    // One arg call fills all four places, so a "%1" inside a message is not replaced.
    _currentDetaiLog = QStringLiteral(" [%1] %2 \n  [%3] %4")
                           .arg(record.TimeOfDay(), record.log_message, record.log_scene_name, record.log_trace);
    emit detailChanged();
}

bool LogProcessor::PassesFilter(const LogInfo& record) const {
    return _currentLogType == ECustomLogType::AllLogs || _currentLogType == record.LogType();
}

} // namespace Logger::Scripts
