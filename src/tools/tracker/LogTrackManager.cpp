/*
 * Collects the console's records into a session and gets them to the log server. OnCreate restores
 * a known tester, OnStart queues the sessions left by earlier runs, and a routine then sends the
 * current one at intervals. Records stay in runtimeLogs until their upload has succeeded, and at
 * quitting the rest goes into a file for the next start. Without a tester, nothing of the current
 * session is sent or saved.
 */
#include "tools/tracker/LogTrackManager.h"

#include "engine/Engine.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/storage/Preferences.h"
#include "tools/files/ReadWriteStringFile.h"
#include "tools/logs/LogCatcher.h"
#include "tools/logs/LogManager.h"
#include "tools/logs/NativeAndroid.h"
#include "tools/tracker/LogUploader.h"

#include <QCryptographicHash>
#include <QSysInfo>

namespace Tracker::Scripts {
namespace {

using namespace Logger::Scripts;

constexpr auto playerIdKey = "PlayerId";

/// Tells devices apart without giving away the id, which opens the guest account.
QString DeviceMark() {
    // Keeps 16 hex digits, which are the first 64 bits of the hash.
    return QCryptographicHash::hash(Device::UniqueId().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

void LogTrackManager::OnCreate() {
    _instance = this;
    // On a device without a stored id testerInfo stays empty, so NeedsLogin is true until
    // SavePlayerId is called.
    if (Preferences::HasKey(playerIdKey)) {
        playerId = Preferences::GetString(playerIdKey);
        SetTesterInfo();
    }
    connect(Engine::Instance(), &Engine::pauseChanged, this, &LogTrackManager::OnApplicationPause);
    connect(Engine::Instance(), &Engine::quitting, this, &LogTrackManager::OnApplicationQuit);
}

void LogTrackManager::OnStart() {
    LogCatcher::AddActivityLog("Game Started", gameSessionId + ' ', ECustomLogType::ApplicationState);
    // Reading has to come before sending, and both before the routine: a filled savedLog is what
    // holds back the current session.
    ReadSavedLogs();
    SendSavedLogToServer();
    StartRoutine(SendLogsPeriodically());
}

void LogTrackManager::SavePlayerId(const QString& id) {
    playerId = id;
    LogCatcher::AddActivityLog(id + " User Logged in", "Activity Log Added", ECustomLogType::ActivityLog);
    Preferences::SetString(playerIdKey, id);
    SetTesterInfo();
}

void LogTrackManager::SetTesterInfo() {
    const QDateTime now = Clock::Now();
    // Milliseconds become seconds with three decimals, so 1500 turns into "1.500". For the tester
    // "ann" the session id is then "ann_1.500_" followed by the device mark.
    const QString seconds = QString::number(static_cast<double>(now.toMSecsSinceEpoch()) / 1000, 'f', 3);
    gameSessionId = playerId + '_' + seconds + '_' + DeviceMark();
    testerInfo = TesterInfo{.device_model = QSysInfo::currentCpuArchitecture(),
                            .device_name = QSysInfo::machineHostName(),
                            .application_version = NativeAndroid::GetVersionName(),
                            .application_identifier = "pexaro",
                            .os_version = QSysInfo::prettyProductName(),
                            .app_sessionId = gameSessionId,
                            .originated_time = TimeStamp(now)};
    emit testerChanged();
}

void LogTrackManager::ReadSavedLogs() {
    for (const QString& path : ReadWriteStringFile::GetAllFileNames(folderNameToSaveLog)) {
        const QString text = ReadWriteStringFile::ReadString(path, folderNameToSaveLog).value_or(QString());
        // A file that parses but carries no session id is skipped as well, because its upload
        // could not be addressed. Skipped files stay on the disk and do not hold back the current
        // session.
        if (const auto session = Json::Read<TrackerData>(text); session && !session->testerInfo.app_sessionId.isEmpty())
            savedLog.insert(path, *session);
        else
            Log::Warning("Skipping the unreadable saved session " + path);
    }
}

void LogTrackManager::SendSavedLogToServer() {
    // The loop runs over a copy, so DeleteSavedLogs may change savedLog without upsetting it. The
    // callback takes its own copy of the path, as it runs after the loop's data is gone.
    for (const auto& [path, session] : savedLog.toStdMap()) {
        const QString& id = session.testerInfo.app_sessionId;
        LogUploader::UploadSavedLog(playerId, id, Json::Write(session.testerInfo), Json::Write(Logs{session.logsList}),
                                    {this, [this, path = path] { DeleteSavedLogs(path); }}, id);
    }
}

void LogTrackManager::DeleteSavedLogs(const QString& path) {
    savedLog.remove(path);
    ReadWriteStringFile::DeleteFile(path);
}

Routine LogTrackManager::SendLogsPeriodically() {
    co_await NextFrame();
    for (;;) {
        co_await Seconds(logSendInterval);
        SendCurrentLogsToServer();
    }
}

void LogTrackManager::SendCurrentLogsToServer() {
    // Nothing is lost by returning here: the records stay where they are, and the next round tries
    // again.
    if (!savedLog.isEmpty() || !testerInfo)
        return;
    // The server gets the session's record first. With an interval of 30 seconds it leaves after
    // about 30 and the first records after about 60 at the earliest. The flag is set on success
    // alone, so a failed upload is repeated in the next round.
    if (!isSessionUploaded) {
        LogUploader::UploadRuntimeSession(playerId, Json::Write(*testerInfo),
                                          {this, [this] { isSessionUploaded = true; }}, gameSessionId);
        return;
    }
    const Logs batch{GetAllRuntimeLogs()};
    // The count is fixed when the batch is made. If 40 records are sent and 5 more are collected
    // meanwhile, success removes the first 40 and keeps the 5. After a failure all 45 go into a
    // later batch.
    LogUploader::UploadRuntimeLog(gameSessionId, Json::Write(batch),
                                  {this, [this, count = batch.logs.size()] { ClearSentLogs(count); }});
}

const LogList& LogTrackManager::GetAllRuntimeLogs() {
    // More than a getter: a call appends what LogManager returns to runtimeLogs.
    return runtimeLogs += LogManager::GetAllLogs();
}

void LogTrackManager::ClearSentLogs(qsizetype count) {
    runtimeLogs.remove(0, std::min(count, runtimeLogs.size()));
}

void LogTrackManager::SaveLogs() {
    // Called for its side effect, so that the latest records are in runtimeLogs before it is
    // written.
    GetAllRuntimeLogs();
    if (testerInfo) {
        // The session id contains the id typed in by the tester, so it is encoded before it serves
        // as a file name.
        ReadWriteStringFile::WriteString(Json::Write(TrackerData{*testerInfo, runtimeLogs}),
                                         Url::Encode(gameSessionId) + ".json", folderNameToSaveLog);
    }
}

void LogTrackManager::OnApplicationPause(bool paused) {
    if (testerInfo) {
        LogCatcher::AddActivityLog(paused ? "Game In Background" : "Game In Foreground", gameSessionId,
                                   ECustomLogType::ApplicationState);
    }
}

void LogTrackManager::OnApplicationQuit() {
    // Recorded before SaveLogs collects the records, or it would come too late for the file.
    LogCatcher::AddActivityLog("Game Quit", gameSessionId + ' ', ECustomLogType::ApplicationState);
    SaveLogs();
}

} // namespace Tracker::Scripts
