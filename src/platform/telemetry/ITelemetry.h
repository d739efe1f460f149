#pragma once

#include "engine/core/Callback.h"

#include <QString>

#include <map>

using TelemetryParameters = std::map<QString, QString>;

/// A vendor's analytics and crash reporting.
class ITelemetry {
public:
    virtual ~ITelemetry() = default;

    /// Answers later whether the services can run on this device.
    virtual void CheckDependencies(Callback<bool> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Dropped while collection is off.
    virtual void LogEvent(const QString& name, const TelemetryParameters& parameters) = 0;
    virtual void AddBreadcrumb(const QString& message) = 0;
    virtual void ReportNonFatal(const QString& message) = 0;
};
