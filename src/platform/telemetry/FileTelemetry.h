#pragma once

#include "platform/telemetry/ITelemetry.h"

/// Stands in for the vendor: each report becomes one line of telemetry.jsonl in the data folder.
class FileTelemetry : public ITelemetry {
public:
    static QString Path();

    void CheckDependencies(Callback<bool> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const QString& name, const TelemetryParameters& parameters) override;
    void AddBreadcrumb(const QString& message) override;
    void ReportNonFatal(const QString& message) override;

private:
    bool _collecting = false;
};
