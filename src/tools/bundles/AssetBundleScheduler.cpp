/*
 * Gives each bundle name one task in a TaskScheduler and keeps later requests for that name in
 * duplicateTask. A task starts its fetch as a separate routine, and the fetch reports back through
 * SetTaskCompleted or SetTaskCancelled, which release the name and answer those waiting. Requests
 * must carry an assetBundleInfo, as its name is the key; AssetBundleLoader turns away those
 * without one.
 */
#include "tools/bundles/AssetBundleScheduler.h"

#include "tools/downloads/TaskScheduler.h"

namespace Downloader::BundleDownloader::Scripts {
namespace {

using Scheduler::TaskScheduler;
using Scheduler::TaskType;

QHash<QString, QList<DownloaderAssetBundleRequest>> duplicateTask;

TaskScheduler& CheckScheduler() {
    static QPointer<TaskScheduler> assetBundleScheduler;
    return TaskScheduler::Ensure(assetBundleScheduler, "AssetBundle Downloader");
}

/// The fetch runs on its own; the task holds its slot until the fetch reports.
Routine C_LoadAssetBundle(Routine fetch) {
    co_await NextFrame();
    // The task's own routine ends here, so a fetch has to finish in SetTaskCompleted or
    // SetTaskCancelled; otherwise the name would stay taken and later requests for it would only
    // pile up.
    CheckScheduler().StartRoutine(std::move(fetch));
}

void Schedule(const DownloaderAssetBundleRequest& request, Routine fetch) {
    // The check also stores a duplicate request, so it must run once per request. The `fetch` made
    // for a duplicate is dropped without being started.
    if (!AssetBundleScheduler::CheckDuplicateTask(request)) {
        CheckScheduler().AddNewTask(C_LoadAssetBundle(std::move(fetch)), TaskType::EHighPriority,
                                    request.assetBundleInfo->bundleName);
    }
}

} // namespace

void AssetBundleScheduler::ScheduleRequestWithoutProgress(const DownloaderAssetBundleRequest& request) {
    Schedule(request, BundleDownloaderWithoutProgress::FetchAssetBundle(&CheckScheduler(), request));
}

void AssetBundleScheduler::ScheduleRequestWithProgress(const DownloaderAssetBundleRequest& request,
                                                       std::shared_ptr<BundleDownloaderWithProgress> downloader) {
    Schedule(request,
             BundleDownloaderWithProgress::FetchAssetBundle(&CheckScheduler(), request, std::move(downloader)));
}

bool AssetBundleScheduler::CheckDuplicateTask(const DownloaderAssetBundleRequest& request) {
    const QString& name = request.assetBundleInfo->bundleName;
    if (!CheckScheduler().IsTaskInQueue(name))
        return false;
    duplicateTask[name].append(request);
    return true;
}

void AssetBundleScheduler::SetTaskCompleted(const QString& name, const BundleInfoPtr& info) {
    CheckScheduler().SetTaskCompleted(name);
    // `take` empties the list before the first callback runs, so a callback may ask for the same
    // name again without changing the list being walked. Those waiting receive the finished
    // request's info, not their own.
    for (const DownloaderAssetBundleRequest& waiting : duplicateTask.take(name))
        waiting.OnBundleLoaded(info);
}

void AssetBundleScheduler::SetTaskCancelled(const QString& name, EDownloadErrorType error) {
    CheckScheduler().SetTaskCancelled(name);
    // Unlike on success, each waiting request gets back its own info.
    for (const DownloaderAssetBundleRequest& waiting : duplicateTask.take(name))
        waiting.OnBundleLoadFailed(error, waiting.assetBundleInfo);
}

void AssetBundleScheduler::ChangeMaximumTask(int count) {
    CheckScheduler().ChangeMaximumTaskSimultaneously(count);
}

void AssetBundleScheduler::CancelAllCurrentDownloadTask() {
    CheckScheduler().CancelAllOngoingTaskAndRemove();
}

void AssetBundleScheduler::PauseAllOngoingDownload() {
    CheckScheduler().PauseAllOnGoingTasks();
}

void AssetBundleScheduler::ResumeAllDownloadsInQueue() {
    CheckScheduler().ResumeTask();
}

} // namespace Downloader::BundleDownloader::Scripts
