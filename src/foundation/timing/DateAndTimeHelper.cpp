/*
 * Works with time in two units, Unix seconds and ticks of 100 nanoseconds counted from ZeroDate,
 * and converts between ticks and seconds. The server's clock is read strictly, and 0 stands for an
 * answer that could not be used. Time zones are resolved through a table from identifier to long
 * name, which is built once and then loaded from its file.
 */
#include "foundation/timing/DateAndTimeHelper.h"

#include "foundation/helpers/ConversionFromString.h"
#include "platform/net/Http.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qint64 ticksPerSecond = 10'000'000;
constexpr qint64 lastEpochSecond = 253'402'300'799; // The end of the year 9999.
constexpr const char* zoneFile = "timezone_file";
constexpr qsizetype longestClock = 32;

DataWithKeySaver::Dictionary BuildZoneTable() {
    DataWithKeySaver::Dictionary table{
        {"MIT", "West Samoa Time"},
        {"Pacific/Apia", "West Samoa Time"},
        {"HST", "Hawaii Standard Time"},
        {"Pacific/Rarotonga", "Cook Is. Time"},
        {"PST", "Pacific Standard Time"},
        {"MST", "Mountain Standard Time"},
        {"CST", "Central Standard Time"},
        {"EST", "Eastern Standard Time"},
        {"IST", "India Standard Time"},
        {"Australia/Lord_Howe", "Load Howe Standard Time"},
        {"Pacific/Kiritimati", "Line Is. Time"},
    };
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QByteArray name = QTimeZone::ianaIdToWindowsId(id);
        // Names given by hand above are kept; the system only adds identifiers that are not yet
        // listed.
        if (!name.isEmpty() && !table.contains(id))
            table.insert(id, name);
    }
    return table;
}

} // namespace

bool DateAndTimeHelper::UnixTimeExpired(qint64 epochSeconds, int offSecond) {
    // Clamping comes before abs, so even the lowest 64-bit value has a magnitude that fits. A
    // negative time is read as its magnitude, and the offset brings expiry forward: 1000 with an
    // offset of 60 is expired from second 940 on.
    const qint64 instant = std::abs(std::clamp(epochSeconds, -lastEpochSecond, lastEpochSecond)) - offSecond;
    Log::Info(QDateTime::fromSecsSinceEpoch(instant, Qt::UTC).toString(Qt::ISODate));
    return instant <= GetCurrentEpochTime();
}

qint64 DateAndTimeHelper::GetCurrentEpochTime() {
    return Clock::Now().toSecsSinceEpoch();
}

qint64 DateAndTimeHelper::GetRemainingTime(qint64 expireTime) {
    // Negative once the time has passed.
    return expireTime - GetCurrentEpochTime();
}

void DateAndTimeHelper::GetCurrentTimeInEpochFromServer(const QString& unixTimeUrl, Callback<qint64> onFetched) {
    const auto read = [onFetched](const HttpResponse& response) {
        // A clock's answer is a few digits; a longer body is some other page and is not read at all.
        const bool answered = (response.status == 200 || response.status == 304) && response.body.size() <= longestClock;
        const QByteArray digits = answered ? response.body.trimmed() : QByteArray();
        // A sign, a decimal point or any markup makes the answer 0. A number too long for 64 bits
        // also ends as 0, because toLongLong returns that on overflow.
        const bool plain = !digits.isEmpty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
        const qint64 time = plain ? digits.toLongLong() : 0;
        onFetched(time > 0 && time <= lastEpochSecond ? time : 0);
    };
    Http::Get(unixTimeUrl, {onFetched.Receiver(), read});
}

Future<qint64> DateAndTimeHelper::GetCurrentTimeInEpochFromServer(const QString& unixTimeUrl) {
    const Future<qint64> result;
    // The lambda's copy resolves the future that the caller holds; an unusable answer resolves it
    // with 0, not with an error.
    GetCurrentTimeInEpochFromServer(unixTimeUrl, {qApp, [result](qint64 time) { result.Resolve(time); }});
    return result;
}

bool DateAndTimeHelper::TickTimeExpired(qint64 timeStored, int offSecond) {
    // A positive offset expires the stamp early: with 60, it counts as expired once less than a
    // minute remains.
    return timeStored < AddToCurrentTickTime(offSecond);
}

qint64 DateAndTimeHelper::GetSecondInTick(qint64 second) {
    return second * ticksPerSecond;
}

int DateAndTimeHelper::GetTickInSecond(qint64 ticks) {
    // Fractions are dropped, so 19,999,999 ticks give 1. The result has to fit an int, which
    // limits this to spans of about 68 years.
    return static_cast<int>(ticks / ticksPerSecond);
}

qint64 DateAndTimeHelper::GetCurrentTimeInTick() {
    const QDateTime now = Clock::Now();
    // Each millisecond is 10,000 ticks. The offset from UTC is added on top, 72,000,000,000 ticks
    // at UTC+2, so the count shifts with the zone and with daylight saving.
    return ZeroDate().msecsTo(now) * (ticksPerSecond / 1000) + GetSecondInTick(now.offsetFromUtc());
}

qint64 DateAndTimeHelper::AddToCurrentTickTime(qint64 storeTimeInSec) {
    return GetCurrentTimeInTick() + GetSecondInTick(storeTimeInSec);
}

QDateTime DateAndTimeHelper::ConvertToDateTime(const QString& dateTime) {
    if (const QDateTime date = ParseDate(dateTime); date.isValid())
        return date;
    // Empty text gives the zero date quietly; only text that cannot be parsed is logged.
    if (!dateTime.isEmpty())
        Log::Error("Error converting provided date string to DateTime: the format is unknown");
    return ZeroDate();
}

QDateTime DateAndTimeHelper::CurrentDateTimeOfTimeZone(const QString& timeZone) {
    // Answered without the zone table, so neither its file nor a lookup is needed.
    if (timeZone == "UTC")
        return Clock::Now().toUTC();
    if (const auto zone = OlsonTimeZoneToTimeZoneInfo(timeZone))
        return Clock::Now().toTimeZone(*zone);
    Log::Error("Error: Converting the current local time to given timeZone. The zone is unknown");
    return ZeroDate();
}

std::optional<QTimeZone> DateAndTimeHelper::OlsonTimeZoneToTimeZoneInfo(const QString& olsonTimeZoneId) {
    const QString name = GetTimeZoneDictionary().value(olsonTimeZoneId);
    // An identifier missing from the table is refused here, even if the system knows it.
    if (name.isEmpty())
        return std::nullopt;
    // This system knows most zones by their identifier; an abbreviation has to go through the long name.
    if (QTimeZone::isTimeZoneIdAvailable(olsonTimeZoneId.toUtf8()))
        return QTimeZone(olsonTimeZoneId.toUtf8());
    // "PST", for example, goes through "Pacific Standard Time" to a zone of this system.
    if (const QTimeZone zone(QTimeZone::windowsIdToDefaultIanaId(name.toUtf8())); zone.isValid())
        return zone;
    Log::Error("Error: this system has no time zone named " + name);
    return std::nullopt;
}

DataWithKeySaver::Dictionary DateAndTimeHelper::GetTimeZoneDictionary() {
    // A stored table wins over a new build, so a change to the names above, or a newly known zone,
    // shows only after the file is deleted. An unreadable file is rebuilt and written again.
    if (auto stored = DataWithKeySaver::LoadDataToDictionary(zoneFile))
        return *stored;
    const auto table = BuildZoneTable();
    DataWithKeySaver::SaveDictionaryToFile(table, zoneFile);
    return table;
}
