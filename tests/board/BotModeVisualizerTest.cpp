/*
 * Checks when the panel for an away seat is hidden as a match completes: only in an online match
 * whose seats were never announced as ready. Each case loads a fresh scene with the panel and its
 * visualizer.
 */
#include "board/seats/BotModeVisualizer.h"
#include "foundation/match/PlayerDataHandler.h"
#include "support/TestScene.h"

namespace {

// The mode is set before the scene loads, so the visualizer already finds it when it starts.
QQuickItem* LoadPanel(EGameMode mode) {
    PlayerDataHandler::GetPlayerData()->gameMode = mode;
    LoadTestScene(R"(import Pexaro.Board
        Item {
            Item { id: panel; objectName: "awayPanel" }
            Item { BotModeVisualizer { botModePanel: panel } }
        })");
    Advance(0.1);
    return Named("awayPanel");
}

} // namespace

TEST(BotModeVisualizer, AnOnlineMatchThatEndsBeforeItsSeatsHidesThePanel) {
    QQuickItem* panel = LoadPanel(EGameMode::Online);
    GameManager::CompleteGame();
    Advance(0.1);
    EXPECT_FALSE(panel->isVisible());
}

TEST(BotModeVisualizer, OnceTheSeatsAreReadyTheScenesPanelIsLeftAlone) {
    for (const EGameMode mode : {EGameMode::Online, EGameMode::Cpu}) {
        SCOPED_TRACE(EnumName(mode).toStdString());
        QQuickItem* panel = LoadPanel(mode);
        // A match against the computer is not announced, yet its panel must stay.
        if (mode == EGameMode::Online)
            GameManager::NotifyAllPlayersInitialized();
        GameManager::CompleteGame();
        Advance(0.1);
        EXPECT_TRUE(panel->isVisible());
    }
}
