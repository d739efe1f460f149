/*
 * Filters the processor's viewable records by a case-sensitive piece of text, closes the search
 * menu, and reports the result by signal and toast.
 */
#include "tools/logs/LogFinder.h"

#include "tools/logs/LogProcessor.h"
#include "tools/logs/NativeAndroid.h"

namespace Logger::Scripts {

void LogFinder::SearchLog(const QString& text) {
    LogList matchingLogs = LogProcessor::Instance() ? LogProcessor::Instance()->GetAllViewableLogs() : LogList();
    // Empty text is contained in every message, so it keeps all records.
    matchingLogs.removeIf([&](const LogInfo& record) { return !record.log_message.contains(text); });
    ShowLogs(matchingLogs);
}

void LogFinder::SetMenuShown(bool shown) {
    if (std::exchange(_menuShown, shown) != shown)
        emit menuShownChanged();
}

void LogFinder::ShowLogs(const LogList& matchingLogs) {
    // The menu closes first, whether or not anything was found.
    SetMenuShown(false);
    if (matchingLogs.isEmpty()) {
        NativeAndroid::ShowToast("No logs found");
        return;
    }
    // The list has a toast of its own, which the count replaces.
    emit OnLogSearchComplete(matchingLogs);
    NativeAndroid::ShowToast(QString::number(matchingLogs.size()) + " logs found");
}

} // namespace Logger::Scripts
