#pragma once

#include "engine/time/Clock.h"
#include "tools/logs/LogFinder.h"
#include "tools/logs/LogProcessor.h"

#include <QAbstractListModel>

namespace Logger::Scripts {

/// The records that the console lists. The view makes a screenful of rows and reuses them.
class InfiniteScrollViewController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// False for a moment after the start and after each change of list.
    Q_PROPERTY(bool isReadyToShowLog READ IsReadyToShowLog NOTIFY readyChanged)
    /// The rows that fit the visible area.
    Q_PROPERTY(int noOfViewAtATime MEMBER noOfViewAtATime NOTIFY maxPreviewsChanged)
public:
    enum Role { PreviewRole = Qt::UserRole, IconRole };

    void Initialize(const LogProcessor& processor, const LogFinder& finder);

    void AddNewLog(const LogInfo& record);
    void ChangeLogTypeToShow(const LogList& records);
    /// Lists the same records afresh, from the first, and logs how many rows that fills.
    void ForceShowLogs();
    /// Counts the rows of a given height and spacing that fit the visible area.
    Q_INVOKABLE void UpdateMaxPreviews(double visibleHeight, double rowPitch);
    void SetScrollerToDefault() { Replace({}); }

    const LogList& LogsToView() const { return logsToView; }
    bool IsReadyToShowLog() const { return _isReady; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void readyChanged();
    void maxPreviewsChanged();

private:
    void Replace(const LogList& records);
    void ViewChangedlogsAfter(double seconds);
    void SetReady(bool ready);

    LogList logsToView;
    int noOfViewAtATime = 1;
    TimerHandle _delay;
    bool _isReady = false;
};

} // namespace Logger::Scripts
