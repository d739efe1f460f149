#pragma once

#include <QString>

/// What one run of the app is told about its surroundings.
struct PlatformSettings {
    /// Where everything is stored; empty for the user's default folder.
    QString dataFolder{};
    /// Base address of the configuration document and of the stand-ins' routes; empty means no network.
    QString serverUrl{};
    /// Start without a network even though there is a server.
    bool offline = false;
    /// Turns on the console, the tracker and the test tools.
    bool developer = false;
};

/// Starts the platform layer and answers questions about this run's settings.
class Platform {
public:
    /// Opens the data folder, creating it if need be; false when it cannot be written.
    /// Starting again switches to the new settings.
    [[nodiscard]] static bool Start(PlatformSettings settings);

    static QString DataFolder();
    /// The path of a file or folder inside the data folder.
    static QString DataPath(const QString& name);

    static bool HasServer();
    /// The address of a route on the server, such as "all-v12.json"; empty without a server.
    static QString ServerUrl(const QString& route = {});

    static bool IsDeveloper();
};
