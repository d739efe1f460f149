/*
 * Holds a list of log records and serves it to a view as model rows. Signals from the processor
 * and the finder lead to an appended record or a replaced list. A newly chosen list is hidden for
 * a moment: SetReady(false) makes rowCount zero, and a timer sets it back. Changes to the visible
 * rows are wrapped in the model's begin and end calls, which keep the view in step.
 */
#include "tools/logs/InfiniteScrollViewController.h"

#include "engine/core/Log.h"
#include "tools/logs/LogPreview.h"
#include "tools/logs/NativeAndroid.h"

#include <cmath>

namespace Logger::Scripts {

void InfiniteScrollViewController::Initialize(const LogProcessor& processor, const LogFinder& finder) {
    using Self = InfiniteScrollViewController;
    connect(&processor, &LogProcessor::OnLogAdded, this, &Self::AddNewLog);
    connect(&processor, &LogProcessor::OnLogTypeChanged, this, &Self::ChangeLogTypeToShow);
    connect(&processor, &LogProcessor::OnLogsCleared, this, &Self::SetScrollerToDefault);
    connect(&processor, &LogProcessor::OnRefreshRequested, this, &Self::ForceShowLogs);
    connect(&finder, &LogFinder::OnLogSearchComplete, this, &Self::ChangeLogTypeToShow);
    Replace(processor.GetAllViewableLogs());
    ViewChangedlogsAfter(2);
}

void InfiniteScrollViewController::AddNewLog(const LogInfo& record) {
    // No rows are visible now, so the view needs no insert notice; the record shows once the list
    // is ready.
    if (!_isReady) {
        logsToView.append(record);
        return;
    }
    // With 3 records the new one becomes row 3, announced before it is appended.
    beginInsertRows({}, rowCount(), rowCount());
    logsToView.append(record);
    endInsertRows();
}

void InfiniteScrollViewController::ChangeLogTypeToShow(const LogList& records) {
    Replace(records);
    if (records.isEmpty())
        return;
    NativeAndroid::ShowToast(
        QStringLiteral("Switched to %1 logtype %2").arg(records.first().log_type).arg(records.size()));
    ViewChangedlogsAfter(1);
}

void InfiniteScrollViewController::ForceShowLogs() {
    Replace(LogList(logsToView));
    Log::Info(QString::number(std::min<qsizetype>(noOfViewAtATime, logsToView.size())));
}

void InfiniteScrollViewController::UpdateMaxPreviews(double visibleHeight, double rowPitch) {
    // A height of 100 with a pitch of 40 gives 2.5 and so 2 rows, 140 gives 3.5 and so 4; a pitch
    // of zero or less keeps the old count.
    if (rowPitch <= 0)
        return;
    // To the nearest whole row, halves to the even one.
    noOfViewAtATime = static_cast<int>(std::nearbyint(visibleHeight / rowPitch));
    emit maxPreviewsChanged();
}

int InfiniteScrollViewController::rowCount(const QModelIndex& parent) const {
    // While a new list waits to be shown, there are no rows, so that no row keeps a record of the old list.
    return parent.isValid() || !_isReady ? 0 : static_cast<int>(logsToView.size());
}

QVariant InfiniteScrollViewController::data(const QModelIndex& index, int role) const {
    // A row out of range gives a default record.
    const LogInfo record = logsToView.value(index.row());
    if (role == IconRole)
        return LogPreview::GetLogIconIndex(record.LogType());
    return LogPreview::ShowShortLog(record);
}

QHash<int, QByteArray> InfiniteScrollViewController::roleNames() const {
    return {{PreviewRole, "preview"}, {IconRole, "iconIndex"}};
}

void InfiniteScrollViewController::Replace(const LogList& records) {
    beginResetModel();
    logsToView = records;
    endResetModel();
}

void InfiniteScrollViewController::ViewChangedlogsAfter(double seconds) {
    SetReady(false);
    // Without the cancel, a second change 0.5 seconds later would already be shown when the first
    // timer fires.
    _delay.Cancel();
    _delay = Clock::After(seconds, {this, [this] { SetReady(true); }}, TimeBase::Real);
}

void InfiniteScrollViewController::SetReady(bool ready) {
    if (_isReady == ready)
        return;
    // rowCount depends on the flag, so the flag changes inside the reset.
    beginResetModel();
    _isReady = ready;
    endResetModel();
    emit readyChanged();
}

} // namespace Logger::Scripts
