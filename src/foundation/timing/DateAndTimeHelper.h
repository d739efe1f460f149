#pragma once

#include "engine/time/Future.h"
#include "foundation/storage/DataWithKeySaver.h"

#include <QDateTime>
#include <QTimeZone>

/// Time arithmetic. Epoch times are Unix seconds; ticks are tenths of a microsecond since 0001-01-01, local time.
class DateAndTimeHelper {
public:
    /// Whether the instant is at most `offSecond` seconds away, or past. Its sign is ignored.
    static bool UnixTimeExpired(qint64 epochSeconds, int offSecond);
    static qint64 GetCurrentEpochTime();
    static qint64 GetRemainingTime(qint64 expireTime);
    /// The server's clock, or 0 when it cannot be had.
    static void GetCurrentTimeInEpochFromServer(const QString& unixTimeUrl, Callback<qint64> onFetched);
    static Future<qint64> GetCurrentTimeInEpochFromServer(const QString& unixTimeUrl);

    static bool TickTimeExpired(qint64 timeStored, int offSecond);
    static qint64 GetSecondInTick(qint64 second);
    static int GetTickInSecond(qint64 ticks);
    static qint64 GetCurrentTimeInTick();
    static qint64 AddToCurrentTickTime(qint64 storeTimeInSec);

    // These two give `ZeroDate` on a failure.
    static QDateTime ConvertToDateTime(const QString& dateTime);
    static QDateTime CurrentDateTimeOfTimeZone(const QString& timeZone);

    static std::optional<QTimeZone> OlsonTimeZoneToTimeZoneInfo(const QString& olsonTimeZoneId);
    /// Long zone names by identifier or abbreviation; kept in a file after the first use.
    static DataWithKeySaver::Dictionary GetTimeZoneDictionary();
};
