#pragma once

/// The engine's own reports of use and performance. They start with the first scene unless the app holds them back,
/// and once started they stay on for the run. On a desktop they go to the log only.
class EngineAnalytics {
public:
    /// Whether the reports start by themselves when the first scene loads.
    static void SetInitializeOnStartup(bool enabled);
    static bool InitializesOnStartup() { return _initializeOnStartup; }

    /// Starts the reports if they have not started.
    static void ResumeInitialization();
    static bool IsStarted() { return _started; }

    static void SetPerformanceReportingEnabled(bool enabled);
    static bool PerformanceReportingEnabled() { return _performanceReporting; }

    /// The run is over: the next engine starts with the reports off and its own choices.
    static void EndRun();

private:
    static inline bool _initializeOnStartup = true;
    static inline bool _started = false;
    static inline bool _performanceReporting = true;
};
