/*
 * Starts the telemetry service and controls what reaches it. Initialize asks for a dependency
 * check, whose answer comes to HandleDependencyCheck; success sets the flag, turns collection on
 * and begins forwarding logged exceptions. Breadcrumbs and analytics events are dropped until
 * then, while CrashExceptionLog does not look at the flag.
 */
#include "foundation/telemetry/TelemetryInit.h"

#include "engine/scene/SceneObjects.h"
#include "platform/telemetry/FileTelemetry.h"

namespace TelemetryRelated {

TelemetryInit* TelemetryInit::GetInstance() {
    // The scene is searched while no component has been created yet, or after the last one was
    // destroyed.
    return _instance ? _instance.data() : FindComponent<TelemetryInit>();
}

ITelemetry& TelemetryInit::Service() {
    // Built on first use, so a service set before that is the one used.
    if (!_service)
        _service = std::make_unique<FileTelemetry>();
    return *_service;
}

void TelemetryInit::Initialize() {
    // The exchange returns the former value, so a second call ends here even while the first check
    // is pending.
    if (std::exchange(_startRequested, true))
        return;
    Log::Info(".................... trying to start the hosted services ....................");
    Service().CheckDependencies({this, &TelemetryInit::HandleDependencyCheck});
}

void TelemetryInit::HandleDependencyCheck(bool available) {
    if (!available)
        return;
    _canUseTelemetry = true;
    Service().SetCollectionEnabled(true);
    // With `this` as context, the forwarding ends when the component is destroyed.
    connect(Log::Events(), &LogEvents::messageLogged, this, [](const LogMessage& message) {
        if (message.type == LogType::Exception)
            Guarded([&] { Service().ReportNonFatal(message.text); });
    });
    emit started();
}

void TelemetryInit::CrashLog(const QString& message) {
    if (_canUseTelemetry)
        Service().AddBreadcrumb(message);
}

void TelemetryInit::AnalyticsLog(const QString& name, const QString& parameterName, const QString& parameterValue) {
    AnalyticsLog(name, TelemetryParameters{{parameterName, parameterValue}});
}

void TelemetryInit::AnalyticsLog(const QString& name, const TelemetryParameters& parameters) {
    if (_canUseTelemetry)
        Service().LogEvent(name, parameters);
}

void TelemetryInit::CrashExceptionLog(const std::exception& error) {
    Log::Info("currently disabling crash log bool check");
    const QString message = QString::fromUtf8(error.what());
    try {
        Service().ReportNonFatal("CustomCrashLog => \n " + message);
    } catch (const std::exception&) {
        Log::Info("The hosted services are not initialised: " + message);
    }
}

} // namespace TelemetryRelated
