/*
 * Finds a picture in memory, on disk or at its address, and answers through callbacks. GetImage
 * settles what it can inside the call and otherwise queues a disk read, which queues a download
 * under the same name if it finds nothing. Requests that arrive meanwhile wait in duplicateTask
 * and share the outcome. The name alone is the key, so requests with the same name but another
 * address or folder get the same picture.
 */
#include "tools/downloads/ImageDownloader.h"

#include "services/pictures/MemoryCache.h"
#include "tools/downloads/DownloadHelperExtensions.h"
#include "tools/downloads/ReadWriteImages.h"
#include "tools/downloads/TaskScheduler.h"
#include "tools/files/DataPaths.h"

namespace Downloader::ImageDownloadPlugin {
namespace {

using CustomPackages::ImageDownloader::MemoryCache;
using DownloadItemsExtra::DownloadHelperExtensions;
using Scheduler::TaskScheduler;
using Scheduler::TaskType;

struct Request {
    QString imageName;
    QString url;
    QString folderName;
    Callback<Sprite> onSpriteReady;
    ImageDownloader::FailureCallback onDownloadFailed;
};

/// The requests that arrived while a task of their name was registered.
QHash<QString, QList<Request>> duplicateTask;

TaskScheduler& CheckScheduler() {
    static QPointer<TaskScheduler> imageDownloadScheduler;
    return TaskScheduler::Ensure(imageDownloadScheduler, "Image Downloader");
}

QList<Request> WithThoseWaiting(const Request& request) {
    // The caller's request comes first, then the others in order of arrival. Taking them off the
    // list means that each is answered once and that callbacks can call GetImage without altering
    // the list being walked.
    return QList{request} + duplicateTask.take(request.imageName);
}

// Leaves the scheduler alone because GetImage also calls it for a picture in memory, where no task
// exists. The routines complete their task before they call it.
void InvokeSuccessAction(const Request& request, const Sprite& sprite) {
    for (const Request& each : WithThoseWaiting(request))
        each.onSpriteReady(sprite);
}

void InvokeFailedAction(const Request& request, EDownloadErrorType error) {
    // The name is released before the callbacks run. If it were still taken, a retry from a
    // callback could join a waiting list that had just been emptied, with no fetch left to answer
    // it.
    CheckScheduler().SetTaskCancelled(request.imageName);
    for (const Request& each : WithThoseWaiting(request))
        each.onDownloadFailed(error, request.imageName);
}

Routine C_DownloadImage(Request request) {
    co_await NextFrame();
    HttpResponse response;
    // With no network the request is not sent at all, and `response` stays as constructed.
    if (DownloadHelperExtensions::CheckInternet()) {
        const Future<HttpResponse> download = DownloadHelperExtensions::Download(&CheckScheduler(), request.url);
        response = co_await download;
    }

    // InternetFailure needs both a missing response and a network that is down now. A missing
    // response with the network up is left to the next branches.
    if (!response.Received() && !DownloadHelperExtensions::CheckInternet()) {
        InvokeFailedAction(request, EDownloadErrorType::InternetFailure);
    } else if (response.status != 200 && response.status != 302) {
        // 302 is let through like 200, and its body must then decode as a picture. 403 becomes
        // UrlRestricted.
        InvokeFailedAction(request, DownloadHelperExtensions::CheckResponseFromServer(response));
    } else if (const QImage picture = MemoryCache::Decode(response.body); picture.isNull()) {
        InvokeFailedAction(request, EDownloadErrorType::ErrorToParseDownloadedImage);
    } else {
        CheckScheduler().SetTaskCompleted(request.imageName);
        ReadWriteImages::WriteCachedImageInFile(picture, request.imageName, request.folderName);
        InvokeSuccessAction(request, ReadWriteImages::SpriteOf(picture, request.url));
    }
}

Routine C_ReadFromDisk(Request request) {
    co_await NextFrame();
    const Sprite sprite = ReadWriteImages::ReadImage(request.imageName, request.folderName);
    // The read task must give up the name before a download can be queued under it. Nothing is
    // awaited in between, and the waiting requests stay in duplicateTask for the download to
    // answer.
    CheckScheduler().SetTaskCompleted(request.imageName);
    if (sprite.isEmpty())
        CheckScheduler().AddNewTask(C_DownloadImage(request), TaskType::EMediumPriority, request.imageName);
    else
        InvokeSuccessAction(request, sprite);
}

} // namespace

void ImageDownloader::GetImage(const QString& imageName, const QString& url, const QString& folderName,
                               Callback<Sprite> onSpriteReady, FailureCallback onDownloadFailed) {
    const Request request{imageName, url, folderName, std::move(onSpriteReady), std::move(onDownloadFailed)};
    // The path check comes first, so a refused name reaches neither the queue nor the caches. The
    // queue is asked before memory, so a request waits for a running task of its name.
    if (!PathInDataFolder(folderName, imageName))
        request.onDownloadFailed(EDownloadErrorType::UrlRestricted, imageName);
    else if (CheckScheduler().IsTaskInQueue(imageName))
        duplicateTask[imageName].append(request);
    else if (const Sprite cached = MemoryCache::GetCachedImage(imageName); !cached.isEmpty())
        InvokeSuccessAction(request, cached);
    else
        CheckScheduler().AddNewTask(C_ReadFromDisk(request), TaskType::EHighPriority, imageName);
}

void ImageDownloader::SaveFileToDisk(const QString& imageName, const QString& folderName, const Sprite& sprite) {
    // Runs inside the call without a task, so it does not wait for a fetch of the same name.
    ReadWriteImages::WriteCachedImageInFile(MemoryCache::ImageOf(sprite), imageName, folderName);
}

bool ImageDownloader::DeleteImageFile(const QString& imageName, const QString& folderName) {
    return ReadWriteImages::DeleteImageInMemory(imageName, folderName);
}

void ImageDownloader::ChangeMaximumTask(int count) {
    // The limit applies to pictures; bundles have theirs in AssetBundleScheduler.
    CheckScheduler().ChangeMaximumTaskSimultaneously(count);
}

void ImageDownloader::CancelAllDownloadTask() {
    CheckScheduler().CancelAllOngoingTaskAndRemove();
}

void ImageDownloader::PauseAllOngoingDownload() {
    CheckScheduler().PauseAllOnGoingTasks();
}

void ImageDownloader::ResumeAllDownloadsInQueue() {
    CheckScheduler().ResumeTask();
}

} // namespace Downloader::ImageDownloadPlugin
