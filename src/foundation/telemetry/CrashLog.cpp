/*
 * Hands button clicks and direct calls to TelemetryInit as breadcrumbs, analytics events or
 * non-fatal reports.
 */
#include "foundation/telemetry/CrashLog.h"

namespace TelemetryRelated {

void CrashLog::SetKeyValueLog(const QString& key, const QString& value) {
    TelemetryInit::AnalyticsLog(key, key, value);
    TelemetryInit::CrashLog(value);
}

void CrashLog::CrashLogException(const std::exception& error) {
    TelemetryInit::Service().ReportNonFatal(QString::fromUtf8(error.what()));
}

void CrashLog::OnStart() {
    // Trimming first makes a name of blanks count as empty.
    Name = Name.trimmed();
    if (Name.isEmpty())
        Name = Item()->objectName();
}

void CrashLog::LogClick() {
    // GetInstance also searches the scene, so this stops only when no component is found.
    if (!TelemetryInit::GetInstance())
        return;
    TelemetryInit::CrashLog("Clicked: " + Name);
    if (UseKeyvaluePair)
        SetKeyValueLog(Name, CrashValue);
}

} // namespace TelemetryRelated
