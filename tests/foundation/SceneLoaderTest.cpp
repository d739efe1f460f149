#include "foundation/scenes/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "foundation/match/PlayerDataHandler.h"
#include "platform/Platform.h"
#include "support/TestScene.h"

#include <QFile>
#include <QSignalSpy>

namespace {

class SceneLoading : public testing::Test {
protected:
    SceneLoading() {
        QFile scene(Platform::DataPath("Empty.qml"));
        EXPECT_TRUE(scene.open(QIODevice::WriteOnly));
        scene.write("import QtQuick\nItem {}");
        scene.close();
        SceneManager::SetScenes(QList<SceneInfo>(6, {"Empty", QUrl::fromLocalFile(scene.fileName())}));
        LoadTestScene("import Pexaro.Foundation\nItem { Item { SceneLoader {} } }");
        loader = SceneLoader::Instance();
    }

    SceneLoader* loader;
};

} // namespace

TEST_F(SceneLoading, TheFirstRequestWinsAndLoadsASecondLater) {
    loader->LoadScene(4);
    loader->LoadScene(3);
    Advance(0.9);
    EXPECT_EQ(SceneManager::ActiveIndex(), 0);
    Advance(2);
    EXPECT_EQ(SceneManager::ActiveIndex(), 4);

    const QSignalSpy loads(SceneManager::Events(), &SceneManager::sceneLoaded);
    const QSignalSpy restarts(loader, &SceneLoader::onGameRestarted);
    loader->RestartGame();
    Advance(2);
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(restarts.size(), 1);
}

TEST_F(SceneLoading, QuittingAnOnlineMatchLeavesItsRoomOnce) {
    loader->LoadScene(4);
    Advance(2);
    PlayerDataHandler::GetPlayerData()->gameMode = EGameMode::Online;
    const QSignalSpy leaves(loader, &SceneLoader::leaveRoomRequested);
    const QSignalSpy returns(loader, &SceneLoader::returnedToMainMenu);
    loader->QuitGame();
    loader->QuitGame();
    Advance(2);
    EXPECT_EQ(SceneManager::ActiveIndex(), 2);
    EXPECT_EQ(leaves.size(), 1);
    EXPECT_EQ(returns.size(), 1);
}
