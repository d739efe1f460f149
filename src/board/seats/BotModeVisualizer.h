#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"

/// Shows or hides the panel of automatic play. An online match that ends before its seats are ready hides it.
class BotModeVisualizer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* botModePanel MEMBER _botModePanel)
public:
    void EnableBotModeVisual(bool val) { SetActive(_botModePanel, val); }
    void OnBotModeUpdated(bool val) { EnableBotModeVisual(val); }

protected:
    void OnCreate() override {
        if (!CurrentGame::IsThisOnlineMode())
            return;
        const GameManager* game = GameManager::Events();
        const auto hiding = connect(game, &GameManager::onGameComplete, this, [this] { EnableBotModeVisual(false); });
        connect(game, &GameManager::onAllPlayersInitialized, this, [hiding] {
            Log::Info("bot mode visualization disabled now");
            disconnect(hiding);
        });
    }

private:
    QPointer<QQuickItem> _botModePanel;
};
