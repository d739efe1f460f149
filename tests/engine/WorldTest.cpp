/*
 * Checks a camera and nested world objects with numbers worked out by hand: how positions combine
 * through parents, where they land on the screen, which object a tap hits, and how Path and Jump
 * move one. Each test gets the same small world afresh.
 */
#include "engine/tween/Tweens.h"
#include "engine/world/WorldCamera.h"
#include "support/TestScene.h"

namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    return arg.distanceToPoint(QVector3D(x, y, z)) < 1e-3;
}

class World : public testing::Test {
protected:
    World() {
        LoadTestScene(R"(Item { WorldCamera {
            anchors.fill: parent; viewWidth: 20; center: Qt.vector3d(1, 1, 0)
            WorldObject {
                localPosition: Qt.vector3d(2, 0, 1); angle: 90
                WorldObject { objectName: "child"; localPosition: Qt.vector3d(1, 0, 2) }
            }
            WorldObject { objectName: "front"; z: 2; hitLayer: "Red"; hitRadius: 1 }
            WorldObject { objectName: "back"; z: 1; hitLayer: "Red"; hitRadius: 1 }
            WorldObject { objectName: "die"; z: 3; hitLayer: "Dice"; hitRadius: 1 }
        } })");
    }
};

} // namespace

TEST_F(World, PositionsGoThroughTheParentsWithYUpAndCounterClockwiseAngles) {
    auto* child = Named<WorldObject>("child");
    // The parent's quarter turn takes (1, 0) to (0, 1); adding its position (2, 0, 1) gives (2, 1,
    // 3).
    EXPECT_THAT(child->Position(), IsAt(2, 1, 3));
    child->SetPosition({0, 0, 0});
    EXPECT_THAT(child->LocalPosition(), IsAt(0, 2, -1));
    // With 20 units across 1080 pixels, a unit is 54 pixels, so 10 units above the centre is 540
    // pixels up, from 960 to 420.
    EXPECT_EQ(WorldCamera::Main()->WorldToScreen({1, 11, 0}), QPointF(540, 420));
}

TEST_F(World, ATapFindsTheFrontmostObjectOfItsLayer) {
    WorldCamera* camera = WorldCamera::Main();
    WorldObject* hit = nullptr;
    QObject::connect(camera, &WorldCamera::pressed, [&](QVector3D point) { hit = camera->HitTest(point, "Red"); });
    // The die lies on top at the same spot, but its layer is not the one asked for.
    Tap("die");
    EXPECT_EQ(hit, Named("front"));

    SetActive(hit, false);
    EXPECT_EQ(camera->HitTest({0.9f, 0, 0}, "Red"), Named("back"));
    EXPECT_EQ(camera->HitTest({1.1f, 0, 0}, "Red"), nullptr);
}

TEST_F(World, APathKeepsItsSpeedAndAJumpPeaksHalfWay) {
    auto* pawn = Named<WorldObject>("front");
    // The way is 1 + 0 + 3 = 4 units in 4 s, so one a second; the doubled point must take no time.
    Tweens::Path(pawn, {{1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 4);
    Advance(2);
    EXPECT_THAT(pawn->Position(), IsAt(1, 1, 0));
    Advance(2);

    Tweens::Jump(pawn, {3, 3, 0}, 2, 1, 1);
    Advance(0.5);
    EXPECT_THAT(pawn->Position(), IsAt(2, 5, 0));
    Advance(0.5);
    EXPECT_EQ(pawn->Position(), QVector3D(3, 3, 0));
}
