#pragma once

#include "app/startup/ConfigObject.h"

#include <QObject>

namespace KelvoPlugins {

/// Starts the services, once and in the order in which they rely on each other.
class KelvoPlugin : public QObject {
public:
    static void Initialize();

private:
    void FetchConfig();
    void InitializePlugins();
    void HandleAllJsonFetched();

    Values::ConfigData::ConfigObject _config;
    bool _isInitialized = false;
};

} // namespace KelvoPlugins
