/*
 * Fetches a bundle in one pass: Load tries the cache and then the network, Accept checks and
 * stores a download, and Register enters the contents and prunes old versions. Both routines await
 * the same Load and differ in progress and in the order of their last steps. Failures travel as an
 * optional error code, where an empty one means success.
 */
#include "tools/bundles/BundleDownloaders.h"

#include "tools/bundles/AssetBundleLoadHelper.h"
#include "tools/bundles/AssetBundleLoader.h"
#include "tools/bundles/BundleCache.h"
#include "tools/downloads/DownloadHelperExtensions.h"

namespace Downloader::BundleDownloader::Scripts {
namespace {

using DownloadItemsExtra::DownloadHelperExtensions;
using Failure = std::optional<EDownloadErrorType>;

Failure Register(const ContentBundle& bundle, const AssetBundleInfo& info) {
    Failure failure;
    // Other file types pass without their contents being parsed. After a parsing failure the older
    // cached versions are left in place.
    if (info.assetBundleDownloadFileType == EDownloadFileType::ObjectType)
        failure = AssetBundleLoadHelper::ParseAssetBundleAsObject(bundle, info.bundleName);
    if (!failure)
        AssetBundleLoadHelper::MaintainCacheVersions(info);
    return failure;
}

Failure Accept(const HttpResponse& response, const AssetBundleInfo& info) {
    // Status 0 is not treated as a server error: the body goes to Unpack, and if that fails, the
    // state of the network selects the code.
    if (response.status != 200 && response.status != 0)
        return DownloadHelperExtensions::CheckResponseFromServer(response);
    const std::optional<ContentBundle> bundle = BundleCache::Unpack(info, response.body);
    if (!bundle) {
        return DownloadHelperExtensions::CheckInternet() ? EDownloadErrorType::AssetBundleInfoError
                                                         : EDownloadErrorType::InternetFailure;
    }
    // Only bytes that passed Unpack are stored. Writing must come before Register: with a1 on disk
    // and b2 arriving, MaintainCacheVersions has to see both files, or it would find one and keep
    // a1.
    BundleCache::Write(info, response.body);
    return Register(*bundle, info);
}

/// Ends with the failure, if there is one.
Future<Failure> Load(const QObject* owner, const AssetBundleInfo& info, Callback<qint64, qint64> onProgress = {}) {
    const Future<Failure> result;
    if (!BundleCache::CanHold(info)) {
        // A name or version that cannot be a file name fails before any network traffic.
        result.Resolve(EDownloadErrorType::AssetBundleInfoError);
    } else if (const std::optional<ContentBundle> cached = BundleCache::Read(info)) {
        // A cached bundle whose registration fails ends with that failure; it is not downloaded
        // again.
        result.Resolve(Register(*cached, info));
    } else {
        DownloadHelperExtensions::Download(owner, info.bundleUrl, std::move(onProgress))
            .Then({owner, [result, info](const HttpResponse& response) { result.Resolve(Accept(response, info)); }});
    }
    return result;
}

} // namespace

// The request is taken by value so that it lives in the coroutine while the load is awaited.
Routine BundleDownloaderWithoutProgress::FetchAssetBundle(const QObject* owner, DownloaderAssetBundleRequest request) {
    const Future<Failure> loading = Load(owner, *request.assetBundleInfo);
    if (const Failure failure = co_await loading) {
        AssetBundleLoadHelper::OnAssetBundleLoadFailed(*failure, request);
        co_return;
    }
    AssetBundleLoadHelper::OnAssetBundleLoaded(request);
    AssetBundleLoader::OnAssetBundleLoaded(request.assetBundleInfo);
}

Routine BundleDownloaderWithProgress::FetchAssetBundle(const QObject* owner, DownloaderAssetBundleRequest request,
                                                       std::shared_ptr<BundleDownloaderWithProgress> downloader) {
    const auto noteProgress = [downloader](qint64 received, qint64 total) {
        // Without a known total there is nothing to divide by, so the progress stays put. 300 of
        // 1200 bytes gives 0.25.
        if (total > 0)
            downloader->DownloadProgress = static_cast<float>(received) / static_cast<float>(total);
    };
    const Future<Failure> loading = Load(owner, *request.assetBundleInfo, {owner, noteProgress});
    if (const Failure failure = co_await loading) {
        AssetBundleLoadHelper::OnAssetBundleLoadFailed(*failure, request);
        co_return;
    }
    // Set by hand because a cached bundle reports no progress. It comes before the callbacks, so
    // they already read 1.
    downloader->DownloadProgress = 1;
    AssetBundleLoader::OnAssetBundleLoaded(request.assetBundleInfo);
    AssetBundleLoadHelper::OnAssetBundleLoaded(request);
}

} // namespace Downloader::BundleDownloader::Scripts
