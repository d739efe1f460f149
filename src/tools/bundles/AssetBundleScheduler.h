#pragma once

#include "tools/bundles/BundleDownloaders.h"

namespace Downloader::BundleDownloader::Scripts {

/// Queues bundle fetches, one for each name; further requests for that name wait for its outcome.
class AssetBundleScheduler {
public:
    static void ScheduleRequestWithoutProgress(const DownloaderAssetBundleRequest& request);
    static void ScheduleRequestWithProgress(const DownloaderAssetBundleRequest& request,
                                            std::shared_ptr<BundleDownloaderWithProgress> downloader);
    /// Attaches the request to the task of its name. False when there is none.
    static bool CheckDuplicateTask(const DownloaderAssetBundleRequest& request);

    /// Each frees the task and answers the waiting requests.
    static void SetTaskCompleted(const QString& name, const BundleInfoPtr& info);
    static void SetTaskCancelled(const QString& name, EDownloadErrorType error);

    static void ChangeMaximumTask(int count);
    /// Like pausing, this does not hold up a fetch that has begun.
    static void CancelAllCurrentDownloadTask();
    static void PauseAllOngoingDownload();
    static void ResumeAllDownloadsInQueue();
};

} // namespace Downloader::BundleDownloader::Scripts
