#pragma once

#include "app/AppOptions.h"
#include "engine/Engine.h"

/// The running game: starts the engine, connects the layers and loads the boot scene.
class PexaroApp {
public:
    explicit PexaroApp(const AppOptions& options, ClockMode clock = {});

    /// Connects the layers and loads the first scene, on the engine that is running.
    static void Boot();

private:
    Engine _engine;
};
