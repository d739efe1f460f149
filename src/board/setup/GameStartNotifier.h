#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/hubs/GameManager.h"

/// Relays the first turn of the match to the scene. It listens from its start on, for as long as it lives.
class GameStartNotifier : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void FireGameStartEvent() { emit gameStart(); }
    void RegisterEvents() {
        connect(GameManager::Events(), &GameManager::onGameStarted, this, &GameStartNotifier::FireGameStartEvent,
                Qt::UniqueConnection);
    }
    void UnRegisterEvents() { disconnect(GameManager::Events(), nullptr, this, nullptr); }

signals:
    void gameStart();

protected:
    void OnStart() override { RegisterEvents(); }
};
