/*
 * Holds what is open in the log console and passes user actions on to the finder, the processor
 * and the record list. The boolean states change through Set, so changed is raised only when a
 * value really differs. The processor and the finder may both be absent, and are checked before
 * use.
 */
#include "tools/logs/LogManager.h"

#include "platform/device/Device.h"
#include "tools/logs/LogCatcher.h"
#include "tools/tracker/TapListener.h"

namespace Logger::Scripts {

LogList LogManager::GetAllLogs() {
    return LogProcessor::Instance() ? LogProcessor::Instance()->GetAllLogsToSave() : LogList();
}

void LogManager::OnStart() {
    if (LogProcessor::Instance() && _finder)
        _records.Initialize(*LogProcessor::Instance(), *_finder);
}

bool LogManager::ReadsLog() const {
    return LogCatcher::isReadLog;
}

void LogManager::ShowHideLogMenu() {
    Set(_menuShown, !_menuShown);
    // Opening stops here; closing also closes the detail panel and the search menu, so neither is
    // still open the next time.
    if (_menuShown)
        return;
    DisableDetailLog();
    if (_finder)
        _finder->SetMenuShown(false);
}

void LogManager::ShowLogSearchMenu() {
    if (_finder)
        _finder->ShowLogFinderMenu();
}

void LogManager::ChangeToggleLogReadUnread(bool on) {
    // The switch is static in LogCatcher, so it acts on every catcher; passing it through Set also
    // notifies readsLog.
    Set(LogCatcher::isReadLog, on);
}

void LogManager::ChangeToggleDetectMultiLevelUi(bool on) {
    Tracker::Scripts::TapListener::ChangeToggleDetectMultiLevelUi(on);
    Set(_detectsMultiLevelUi, on);
}

void LogManager::ChangeCLickedButtonProperties(const QString& button) {
    _previousClickedButton = button;
    emit changed();
}

void LogManager::ShowDetailLog(int row) {
    // False means that this tap closed the panel, so with a detail open, a tap on a different row
    // only closes it.
    if (!EnableDisableDetailLog())
        return;
    QuarterScreenDetailLog();
    if (LogProcessor::Instance())
        LogProcessor::Instance()->ShowDetailLog(_records.LogsToView().value(row));
}

bool LogManager::EnableDisableDetailLog() {
    Set(_detailShown, !_detailShown);
    return _detailShown;
}

void LogManager::DisableDetailLog() {
    Set(_detailShown, false);
}

void LogManager::ChangeDetailViewArea() {
    _isDetailLogMax ? QuarterScreenDetailLog() : FullScreenDetailog();
}

void LogManager::FullScreenDetailog() {
    Set(_isDetailLogMax, true);
}

void LogManager::QuarterScreenDetailLog() {
    Set(_isDetailLogMax, false);
}

void LogManager::CopyToClipBoard() {
    if (LogProcessor::Instance())
        Device::CopyToClipboard(LogProcessor::Instance()->GetCurrentDetailLog());
}

void LogManager::Set(bool& state, bool value) {
    // The new value is stored before the signal, so handlers already read the new state.
    if (std::exchange(state, value) != value)
        emit changed();
}

} // namespace Logger::Scripts
