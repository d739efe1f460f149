/*
 * Checks who survives when scenes place or ask for a SingletonBehaviour. The first instance
 * outlives its scene, a later copy is removed while its item stays, and a missing one is made on
 * request.
 */
#include "foundation/objects/SingletonBehaviour.h"
#include "support/TestScene.h"

class Manager : public SingletonBehaviour<Manager> {
    Q_OBJECT
};

// The empty override skips the base class's OnCreate, so this one dies with its scene.
class SceneBoundManager : public SingletonBehaviour<SceneBoundManager> {
    Q_OBJECT
    void OnCreate() override {}
};

TEST(Singleton, TheFirstPlacedOneSurvivesAndALaterCopyLosesOnlyItsComponent) {
    qmlRegisterType<Manager>("Managers", 1, 0, "Manager");
    const QByteArray scene = R"(import Managers; Item { Item { objectName: "holder"; Manager {} } })";
    LoadTestScene(scene, 0);
    const QPointer first = Manager::Instance();

    const QQuickItem* root = LoadTestScene(scene, 1);
    Advance(0);
    EXPECT_THAT(FindComponents<Manager>(), testing::ElementsAre(first.data()));
    EXPECT_EQ(root->childItems().size(), 1);
}

TEST(Singleton, AMissingOneIsMadeAndSurvivesUnlessItSkipsTheBaseHook) {
    LoadTestScene("Item {}", 0);
    // A QPointer turns null when its object is destroyed, so a lost instance cannot pass as the
    // old address.
    const QPointer made = Manager::Instance();
    EXPECT_EQ(made->Item()->objectName(), "Manager");
    EXPECT_NE(SceneBoundManager::Instance(), nullptr);

    LoadTestScene("Item {}", 1);
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(SceneBoundManager::Instance(), nullptr);
}

#include "SingletonTest.moc"
