/*
 * Keeps process-wide switches for the engine's reports; a second start changes and logs nothing
 * until EndRun resets them.
 */
#include "engine/core/EngineAnalytics.h"

#include "engine/core/Log.h"

void EngineAnalytics::SetInitializeOnStartup(bool enabled) {
    _initializeOnStartup = enabled;
}

void EngineAnalytics::ResumeInitialization() {
    if (std::exchange(_started, true))
        return;
    Log::Info("Engine analytics started");
}

void EngineAnalytics::SetPerformanceReportingEnabled(bool enabled) {
    _performanceReporting = enabled;
    Log::Info(enabled ? "Engine performance reports on" : "Engine performance reports off");
}

void EngineAnalytics::EndRun() {
    // Static values outlive an engine, so the defaults are restored by hand.
    _initializeOnStartup = true;
    _started = false;
    _performanceReporting = true;
}
