#pragma once

#include "tools/logs/LogInfo.h"

namespace Tracker::Scripts {

using Logger::Scripts::LogList;

/// Describes one tester session.
struct TesterInfo {
    QString device_model;
    QString device_name;
    QString application_version;
    QString application_identifier;
    QString os_version;
    QString app_sessionId;
    QString originated_time;
    JSON_RECORD(device_model, device_name, application_version, application_identifier, os_version, app_sessionId,
                originated_time)
};

/// A session that ended before all of it was sent.
struct TrackerData {
    TesterInfo testerInfo;
    LogList logsList;
    JSON_RECORD(testerInfo, logsList)
};

/// The body of an upload of records.
struct Logs {
    LogList logs;
    JSON_RECORD(logs)
};

/// The detail of a tap record.
struct TouchInfo {
    /// As fractions of the screen, y up.
    struct Position {
        float x = 0;
        float y = 0;
        JSON_RECORD(x, y)
    };

    QString touchedObject;
    Position touchPosition;
    JSON_RECORD(touchedObject, touchPosition)
};

} // namespace Tracker::Scripts
