#pragma once

#include "platform/Platform.h"

#include <QCommandLineParser>

/// What the command line asks of the app.
struct AppOptions {
    PlatformSettings platform;
    QString link;

    /// Adds the app's options to `parser` and reads the command line. Ends the process with one line of explanation
    /// when that is wrong, or when the data folder cannot be written; otherwise the platform layer is started.
    /// It also ends the process once a link has been handed to a game that already runs on the data folder.
    static AppOptions Apply(QCommandLineParser& parser);
};

/// Prints one line and ends the process with a failure.
[[noreturn]] void ExitWithError(const QString& message);
