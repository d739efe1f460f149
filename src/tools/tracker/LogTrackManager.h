#pragma once

#include "engine/scene/SceneComponent.h"
#include "tools/tracker/TrackerRecords.h"

#include <QMap>

namespace Tracker::Scripts {

/// Makes each run a tester's session: sends the console's records at intervals, and keeps what is unsent at the end
/// for the next start.
class LogTrackManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// True until a tester id is known.
    Q_PROPERTY(bool needsLogin READ NeedsLogin NOTIFY testerChanged)
public:
    static LogTrackManager* Instance() { return _instance; }

    bool NeedsLogin() const { return !testerInfo; }
    void SavePlayerId(const QString& id);
    void SetTesterInfo();

    void ReadSavedLogs();
    void SendSavedLogToServer();
    void DeleteSavedLogs(const QString& path);

    /// Saved sessions go first, then this session's record, and only then its records.
    void SendCurrentLogsToServer();
    const LogList& GetAllRuntimeLogs();
    /// Drops the first `count` records; any that were collected during their upload stay.
    void ClearSentLogs(qsizetype count);
    void SaveLogs();

signals:
    void testerChanged();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine SendLogsPeriodically();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    static constexpr auto folderNameToSaveLog = "Logs";
    static constexpr double logSendInterval = 30;
    static inline QPointer<LogTrackManager> _instance;

    QString playerId = "Tester";
    std::optional<TesterInfo> testerInfo;
    QString gameSessionId;
    LogList runtimeLogs;
    QMap<QString, TrackerData> savedLog; ///< By the file's path.
    bool isSessionUploaded = false;
};

} // namespace Tracker::Scripts
