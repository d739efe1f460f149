#pragma once

#include "engine/scene/SceneComponent.h"

/// Starts a fixed Ludo match, for the buttons of a test scene.
class LudoStarter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Blue against a green computer player.
    Q_INVOKABLE void StartLudoGame();
    Q_INVOKABLE void StartOnlineLudo();

signals:
    /// For the scene's matchmaking, which sets the player limit and joins.
    void publicLudoRoomRequested(int maxPlayers);
};
