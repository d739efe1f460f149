/*
 * Turns uploads into named tasks of one scheduler and posts them as JSON. Queue hands a Send
 * routine to the scheduler; Send waits for the status from Post, reports the task as completed or
 * cancelled, and calls onSuccess only after a 200 or 201. Callers rely on that to keep their data
 * after a failure. A saved session takes two such tasks, the second queued by the success of the
 * first.
 */
#include "tools/tracker/LogUploader.h"

#include "engine/time/Future.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"
#include "tools/downloads/TaskScheduler.h"
#include "tools/logs/NativeAndroid.h"

namespace Tracker::Scripts {
namespace {

using Downloader::Scheduler::TaskScheduler;
using Downloader::Scheduler::TaskType;

struct Upload {
    QString taskName;
    QString path;
    QString json;
    Callback<> onSuccess;
    QString failureText;
    bool toastsFailure = false;
};

// Shared by all uploads and not reset, so one failure silences the reports of later ones for the
// rest of the run.
bool isUploadFailed = false;

TaskScheduler& CheckScheduler() {
    static QPointer<TaskScheduler> logUploadScheduler;
    TaskScheduler& scheduler = TaskScheduler::Ensure(logUploadScheduler, "Log Uploader");
    scheduler.unknownNameIsError = true;
    return scheduler;
}

Future<int> Post(const Upload& upload) {
    // The callback holds a copy of this future, and resolving that copy wakes whoever awaits the
    // returned one.
    const Future<int> status;
    Http::Send({.method = HttpMethod::Post,
                .url = LogUploader::BaseApiUrl() + upload.path,
                .headers = {{"Content-Type", "application/json"}},
                .body = upload.json.toUtf8()},
               {&CheckScheduler(), [status](const HttpResponse& response) { status.Resolve(response.status); }});
    return status;
}

// Takes the upload by value: the routine lives on across the wait, when a reference to the
// caller's object would no longer be valid.
Routine Send(Upload upload) {
    const Future<int> request = Post(upload);
    const int status = co_await request;
    if (status == 200 || status == 201) {
        // Must come before onSuccess, which for a saved session queues its records under the same
        // task name; the name has to be free by then.
        CheckScheduler().SetTaskCompleted(upload.taskName);
        upload.onSuccess();
        co_return;
    }

    CheckScheduler().SetTaskCancelled(upload.taskName);
    // Sets the flag and tests its former value in one step, so the first failure passes and later
    // ones return here.
    if (std::exchange(isUploadFailed, true))
        co_return;
    const QString text = upload.failureText + ' ' + QString::number(status);
    Log::Error(text);
    if (upload.toastsFailure)
        Logger::Scripts::NativeAndroid::ShowToast(text);
}

void Queue(const Upload& upload) {
    CheckScheduler().AddNewTask(Send(upload), TaskType::EHighPriority, upload.taskName);
}

Upload RecordsUpload(const QString& taskName, const QString& sessionId, const QString& json, Callback<> onSuccess) {
    return {taskName, "logs/" + Url::Encode(sessionId), json, std::move(onSuccess), "Log push failed"};
}

} // namespace

QString LogUploader::BaseApiUrl() {
    return Platform::ServerUrl("tester/api/");
}

void LogUploader::UploadRuntimeSession(const QString& testerId, const QString& sessionJson, Callback<> onSuccess,
                                       const QString& taskName) {
    Queue({taskName, "session/" + Url::Encode(testerId), sessionJson, std::move(onSuccess),
           "Runtime session push failed", true});
}

void LogUploader::UploadRuntimeLog(const QString& sessionId, const QString& logsJson, Callback<> onSuccess) {
    // The session id doubles as the task name, which is how a second batch is recognised while the
    // first is under way.
    Queue(RecordsUpload(sessionId, sessionId, logsJson, std::move(onSuccess)));
}

void LogUploader::UploadSavedLog(const QString& testerId, const QString& sessionId, const QString& sessionJson,
                                 const QString& logsJson, Callback<> onSuccess, const QString& fileName) {
    // The caller's onSuccess belongs to this second upload. If the session's record fails, the
    // records are not queued and the saved file is kept.
    const Upload records = RecordsUpload(fileName, sessionId, logsJson, std::move(onSuccess));
    Queue({fileName, "session/" + Url::Encode(testerId), sessionJson,
           Callback<>(&CheckScheduler(), [records] { Queue(records); }), "Session push failed", true});
}

} // namespace Tracker::Scripts
