/*
 * Writes each telemetry report as its own JSON line, opening the file afresh every time. Only
 * events heed the collection switch; breadcrumbs and non-fatal messages are written even while it
 * is off.
 */
#include "platform/telemetry/FileTelemetry.h"

#include "engine/time/Clock.h"
#include "platform/Platform.h"
#include "platform/json/Json.h"

#include <QFile>

namespace {

constexpr qint64 largestFile = 4 * 1024 * 1024;

struct Report {
    QString type;
    QString name;
    TelemetryParameters parameters{};
    // Callers leave this out of their braces, so it is filled in, in UTC, as the report is built.
    QString time = Clock::Now().toUTC().toString(Qt::ISODateWithMs);
    JSON_RECORD(type, name, parameters, time)
};

void Append(const Report& report) {
    QFile file(FileTelemetry::Path());
    // The size is read before opening. WriteOnly truncates, so the first report after the limit is
    // passed drops all earlier lines; a file of exactly 4194304 bytes is still appended to.
    if (file.open(file.size() > largestFile ? QIODevice::WriteOnly : QIODevice::Append))
        file.write(Json::Write(report).toUtf8() + '\n');
}

} // namespace

QString FileTelemetry::Path() {
    return Platform::DataPath("telemetry.jsonl");
}

void FileTelemetry::CheckDependencies(Callback<bool> onChecked) {
    // Opening for append creates a missing file and leaves existing lines alone, so this tests
    // whether reports can be written.
    const auto check = [onChecked] { onChecked(QFile(Path()).open(QIODevice::Append)); };
    Clock::After(0, {onChecked.Receiver(), check}, TimeBase::Real);
}

void FileTelemetry::LogEvent(const QString& name, const TelemetryParameters& parameters) {
    if (_collecting)
        Append({"event", name, parameters});
}

void FileTelemetry::AddBreadcrumb(const QString& message) {
    Append({"breadcrumb", message});
}

void FileTelemetry::ReportNonFatal(const QString& message) {
    Append({"nonFatal", message});
}
