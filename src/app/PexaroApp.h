#pragma once

#include "app/AppOptions.h"
#include "engine/Engine.h"

#include <future>

/// The running game: starts the engine, connects the layers and loads the boot scene.
class PexaroApp {
public:
    explicit PexaroApp(const AppOptions& options, ClockMode clock = {});

    /// Connects the layers and loads the first scene, on the engine that is running.
    static void Boot();

private:
    /// Ends the requests still in flight once all else has gone, while the network's own thread still runs.
    struct EndRequests {
        ~EndRequests();
    } _endRequests;
    /// Opens the sound card while the first scenes are built, so that their first sound need not wait for it.
    std::future<void> _soundCard;
    Engine _engine;
};
