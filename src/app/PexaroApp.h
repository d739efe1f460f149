#pragma once

#include "app/AppOptions.h"
#include "engine/Engine.h"

/// The running game: starts the engine, connects the layers and loads the boot scene.
class PexaroApp {
public:
    explicit PexaroApp(const AppOptions& options, ClockMode clock = {});

private:
    Engine _engine;
};
