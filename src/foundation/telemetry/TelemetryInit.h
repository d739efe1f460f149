#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/telemetry/ITelemetry.h"

#include <exception>
#include <memory>

namespace TelemetryRelated {

/// Starts analytics and crash reporting once the player has consented. Its helpers may be called at any time: until
/// then they are silent.
class TelemetryInit : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static TelemetryInit* GetInstance();
    static bool CanUseTelemetry() { return _canUseTelemetry; }

    /// Only the first call counts; a failed start is not retried.
    void Initialize();

    /// Leaves a breadcrumb for later crash reports.
    static void CrashLog(const QString& message);
    static void AnalyticsLog(const QString& name, const QString& parameterName, const QString& parameterValue);
    static void AnalyticsLog(const QString& name, const TelemetryParameters& parameters = {});
    /// Reports a non-fatal failure, also before the start.
    static void CrashExceptionLog(const std::exception& error);

    static ITelemetry& Service();
    /// Replaces the desktop stand-in.
    static void SetService(std::unique_ptr<ITelemetry> service) { _service = std::move(service); }

signals:
    /// The hosted services can be used from now on.
    void started();

protected:
    void OnCreate() override { _instance = this; }

private:
    void HandleDependencyCheck(bool available);

    static inline QPointer<TelemetryInit> _instance;
    static inline std::unique_ptr<ITelemetry> _service;
    static inline bool _canUseTelemetry = false;
    bool _startRequested = false;
};

} // namespace TelemetryRelated

using TelemetryRelated::TelemetryInit;
