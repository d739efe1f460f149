#pragma once

#include "engine/time/Future.h"
#include "platform/net/Http.h"
#include "tools/downloads/DownloadTypes.h"

namespace Downloader::DownloadItemsExtra {

/// The network steps that picture and bundle downloads share.
class DownloadHelperExtensions {
public:
    static bool CheckInternet();
    /// The failure code for a response whose status was not accepted.
    static EDownloadErrorType CheckResponseFromServer(const HttpResponse& response);

    /// A GET that is given up, without a response, when a periodic check finds the network gone.
    static Future<HttpResponse> Download(const QObject* owner, const QString& url,
                                         Callback<qint64, qint64> onProgress = {});
};

} // namespace Downloader::DownloadItemsExtra
