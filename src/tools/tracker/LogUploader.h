#pragma once

#include "engine/core/Callback.h"

namespace Tracker::Scripts {

/// Posts sessions and records to the log server, one request at a time. Only the first failure of a run is reported.
class LogUploader {
public:
    /// Ends in "api/".
    static QString BaseApiUrl();

    static void UploadRuntimeSession(const QString& testerId, const QString& sessionJson, Callback<> onSuccess,
                                     const QString& taskName);
    /// Skipped while the previous upload of this session is still under way.
    static void UploadRuntimeLog(const QString& sessionId, const QString& logsJson, Callback<> onSuccess);
    /// Sends the session's record, and then its records.
    static void UploadSavedLog(const QString& testerId, const QString& sessionId, const QString& sessionJson,
                               const QString& logsJson, Callback<> onSuccess, const QString& fileName);
};

} // namespace Tracker::Scripts
