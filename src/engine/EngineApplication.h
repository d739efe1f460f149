#pragma once

#include "engine/core/Guarded.h"

#include <QGuiApplication>

/// The Qt application, set up for the engine: it picks the renderer, and logs an exception that escapes a handler.
class EngineApplication : public QGuiApplication {
public:
    EngineApplication(int& argc, char** argv);

    /// Call first to run with no display and no sound card.
    static void UseNoDevices();

    bool notify(QObject* receiver, QEvent* event) override;
};
