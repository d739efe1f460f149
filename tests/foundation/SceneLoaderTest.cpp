/*
 * Follows scene changes from request to uncovering. SceneLoader takes one request at a time and
 * switches about a second later through SceneManager, while TransitionUI blocks input from the
 * request until the new scene may be seen. Quitting and restarting go the same way and send their
 * own signals. The checks sit just before and just after the moments at which something is due, so
 * changing a delay in the loader or the overlay means changing the times here.
 */
#include "foundation/scenes/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/TransitionUI.h"
#include "platform/Platform.h"
#include "support/TestScene.h"

#include <QFile>
#include <QSignalSpy>

namespace {

class SceneLoading : public testing::Test {
protected:
    // Writes one blank scene file and registers it under all six indices, so any index from 0 to 5
    // can be loaded. The list must be set before a test asks for a scene.
    SceneLoading() {
        QFile scene(Platform::DataPath("Empty.qml"));
        EXPECT_TRUE(scene.open(QIODevice::WriteOnly));
        scene.write("import QtQuick\nItem {}");
        scene.close();
        SceneManager::SetScenes(QList<SceneInfo>(6, {"Empty", QUrl::fromLocalFile(scene.fileName())}));
        LoadTestScene(
            "import Pexaro.Foundation\nItem { Item { SceneLoader {} } Item { DonotDestroy {} TransitionUI {} } }");
        loader = SceneLoader::Instance();
        overlay = FindComponent<TransitionUI>();
    }

    // Both pointers are used after the scene they were found in has been replaced, so the two
    // objects have to outlive it.
    SceneLoader* loader;
    TransitionUI* overlay;
};

} // namespace

TEST_F(SceneLoading, TheFirstRequestWinsAndLoadsASecondLater) {
    loader->LoadScene(4);
    // Comes while the first request is still waiting, and is dropped rather than queued: scene 4
    // loads, not 3.
    loader->LoadScene(3);
    Advance(0.9);
    EXPECT_EQ(SceneManager::ActiveIndex(), 0);
    Advance(2);
    EXPECT_EQ(SceneManager::ActiveIndex(), 4);

    // The spies start after the first load, so they count only what the restart causes.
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
    // Set after the scene has loaded, since quitting looks at the mode of the match that is
    // current then.
    PlayerDataHandler::GetPlayerData()->gameMode = EGameMode::Online;
    const QSignalSpy leaves(loader, &SceneLoader::leaveRoomRequested);
    const QSignalSpy returns(loader, &SceneLoader::returnedToMainMenu);
    loader->QuitGame();
    // The first quit is still under way, so this one must not leave the room again or report a
    // second return.
    loader->QuitGame();
    Advance(2);
    EXPECT_EQ(SceneManager::ActiveIndex(), 2);
    EXPECT_EQ(leaves.size(), 1);
    EXPECT_EQ(returns.size(), 1);
}

TEST_F(SceneLoading, TheOverlayCoversALoadAndUncoversTheClassicBoardAtItsFirstTurn) {
    loader->LoadScene(4);
    EXPECT_TRUE(overlay->BlocksInput());
    Advance(1.5); // Loaded a second after the request, to be uncovered a second later.
    EXPECT_TRUE(overlay->BlocksInput());

    // That close must not uncover the next load.
    loader->LoadScene(3);
    // Counted from the first request, the clock stands at 2.3 seconds. The first load's uncovering
    // was due at 2.0, and the second scene loads only at 2.5.
    Advance(0.8);
    EXPECT_TRUE(overlay->BlocksInput());
    Advance(0.4); // The classic board has loaded.
    EXPECT_TRUE(overlay->BlocksInput());
    // The first turn uncovers the board at once, 1.2 seconds after its request and well before the
    // two seconds are up.
    GameManager::StartGame();
    EXPECT_FALSE(overlay->BlocksInput());

    loader->LoadScene(2);
    // Another scene needs no turn: it loads after one second and is uncovered after two, between
    // the checks at 1.9 and 2.1.
    Advance(1.9);
    EXPECT_TRUE(overlay->BlocksInput());
    Advance(0.2);
    EXPECT_FALSE(overlay->BlocksInput());

    // Without a first turn, the classic board is uncovered two seconds after its request.
    loader->LoadScene(3);
    Advance(1.9);
    EXPECT_TRUE(overlay->BlocksInput());
    Advance(0.2);
    EXPECT_FALSE(overlay->BlocksInput());
}

TEST_F(SceneLoading, ASceneCompiledAheadLoadsWhetherTheCompilingHasEndedOrNot) {
    QFile scene(Platform::DataPath("Named.qml"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write("import QtQuick\nItem { objectName: \"named\"; Item {} }");
    scene.close();
    const QUrl named = QUrl::fromLocalFile(scene.fileName());
    const QUrl other = QUrl::fromLocalFile(Platform::DataPath("Other.qml"));
    // A copy under another name gives scene 4 the same content at its own address, so its root is
    // called "named" as well.
    QFile::copy(scene.fileName(), other.toLocalFile());
    QList<SceneInfo> scenes(6, {"Empty", QUrl::fromLocalFile(Platform::DataPath("Empty.qml"))});
    scenes[3] = {"Named", named};
    scenes[4] = {"Other", other};
    SceneManager::SetScenes(scenes);

    loader->LoadScene(4);
    // The loader's wait before the switch leaves time for compiling to end. The load below follows
    // Prepare directly and has no such time.
    Advance(1.5);
    ASSERT_EQ(SceneManager::ActiveIndex(), 4);
    EXPECT_EQ(SceneManager::SceneRoot()->objectName(), "named");

    // A load that comes before the compiling has ended waits for it.
    SceneManager::Prepare(3);
    SceneManager::LoadScene(3);
    Advance(0);
    ASSERT_EQ(SceneManager::ActiveIndex(), 3);
    EXPECT_EQ(SceneManager::SceneRoot()->objectName(), "named");
}
