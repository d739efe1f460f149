/*
 * Wires the frame loop, window, QML engine and scenes together at the start, turns window and
 * application states into one pause flag, and takes the scenes down in a fixed order at the end.
 */
#include "engine/Engine.h"

#include "engine/core/EngineAnalytics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/tween/Tweens.h"
#include "engine/view/TintedArtProvider.h"

#include <QGuiApplication>

Engine::Engine(ClockMode mode) : _loop(mode), _scenes(std::in_place, _qml, *_window.Stage()) {
    _instance = this;
    _qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The QML engine takes ownership of its image providers, so they are not deleted here.
    _qml.addImageProvider(QStringLiteral("tinted"), new TintedArtProvider);
    _qml.addImageProvider(QStringLiteral("hued"), new HuedArtProvider);
    Lifecycle::RunOn(_loop);
    Tweens::RunOn(_loop);

    connect(&_window, &GameWindow::keyPressed, this, &Engine::keyPressed);
    connect(&_window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationInactive) // Merely losing the focus is no pause.
            SetPaused(state != Qt::ApplicationActive);
    });
}

Engine::~Engine() {
    // Listeners still find the scene and Instance() here, and calls they leave for the end of the
    // frame run before the scenes go.
    emit quitting();
    _loop.RunEndOfFrameCalls();
    _scenes.reset();
    _loop.RunEndOfFrameCalls(); // What the destroy hooks stored must still reach the disk.
    EngineAnalytics::EndRun();
    _instance = nullptr;
}

void Engine::SetPaused(bool paused) {
    // Window and application may both report the same change; only a real change is signalled.
    if (std::exchange(_paused, paused) != paused)
        emit pauseChanged(paused);
}
