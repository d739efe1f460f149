#pragma once

#include "engine/scene/SceneManager.h"
#include "engine/time/ClockAnimationDriver.h"
#include "engine/time/FrameLoop.h"
#include "engine/view/GameWindow.h"

#include <QQmlEngine>

#include <optional>

/// Owns the clock, the window and the scenes. There is one at a time, and everything else needs it.
class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(ClockMode mode = {});
    ~Engine() override;

    static Engine* Instance() { return _instance; }

    FrameLoop& Loop() { return _loop; }
    QQmlEngine& Qml() { return _qml; }
    GameWindow& Window() { return _window; }

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

signals:
    /// The app went to the background or came back. On a desktop the clock runs on meanwhile.
    void pauseChanged(bool paused);
    /// The app is about to end; the scene is still there.
    void quitting();
    /// The system is short of memory. Phones report this; a desktop does not.
    void lowMemory();
    /// A key that no text field took.
    void keyPressed(int key);

private:
    static inline Engine* _instance = nullptr;

    FrameLoop _loop;
    ClockAnimationDriver _animationDriver{_loop};
    QQmlEngine _qml;
    GameWindow _window;
    std::optional<SceneManager> _scenes;
    bool _paused = false;
};
