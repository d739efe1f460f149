/*
 * Sends a GET, watches the network while the answer is pending and maps refused statuses to error
 * codes. Download starts the request and the watcher side by side under one owner; they share the
 * future that the request resolves and the watcher polls.
 */
#include "tools/downloads/DownloadHelperExtensions.h"

#include "platform/net/Reachability.h"

namespace Downloader::DownloadItemsExtra {
namespace {

constexpr int internetCheckInterval = 25; // Frames between two checks.
constexpr double timeLimit = 300;         // Generous, but a silent server must not hold the queue for ever.

Routine WatchNetwork(Future<HttpResponse> response, HttpCall call) {
    for (int frames = 1; !response.IsReady(); ++frames) {
        co_await NextFrame();
        // Counting starts at 1, so the checks fall on frames 26, 52 and so on, with 25 unchecked
        // frames between them.
        if (frames % (internetCheckInterval + 1) == 0 && !DownloadHelperExtensions::CheckInternet())
            call.Cancel();
    }
}

} // namespace

bool DownloadHelperExtensions::CheckInternet() {
    return Reachability::IsReachable();
}

EDownloadErrorType DownloadHelperExtensions::CheckResponseFromServer(const HttpResponse& response) {
    switch (response.status) {
    case 403:
        return EDownloadErrorType::UrlRestricted;
    case 404:
        return EDownloadErrorType::UrlNotFound;
    default:
        // Whatever is neither 403 nor 404 ends here, for example 500. Even 200 would, so callers
        // sort out accepted statuses first.
        return EDownloadErrorType::UrlException;
    }
}

Future<HttpResponse> DownloadHelperExtensions::Download(const QObject* owner, const QString& url,
                                                        Callback<qint64, qint64> onProgress) {
    const Future<HttpResponse> response;
    const HttpCall call = Http::Send({.url = url, .timeLimit = timeLimit, .onProgress = std::move(onProgress)},
                                     {owner, [response](const HttpResponse& answer) { response.Resolve(answer); }});
    RoutineHandle::Start(owner, WatchNetwork(response, call));
    return response;
}

} // namespace Downloader::DownloadItemsExtra
