#include "foundation/widgets/CollectableItem.h"
#include "engine/scene/SceneObjects.h"
#include "support/TestScene.h"

// The stars of a finished pawn arc out from it, each on a bent path, and are all gone when the burst ends.
TEST(HomeBurst, StarsArcOutAndAreGoneAtTheEnd) {
    LoadTestScene(R"(import Pexaro.Board
        Item { HomeBurst {} })");
    const QList<CollectableItem*> stars = FindComponents<CollectableItem>();
    ASSERT_EQ(stars.size(), 12);
    Advance(0.55);
    // The first star flies straight to the right, and its arc lifts it above that line half-way.
    const QQuickItem* first = stars.first()->Item();
    EXPECT_GT(first->x(), 20);
    EXPECT_LT(first->y(), -20 - 30);

    Advance(0.6);
    for (const CollectableItem* star : stars)
        EXPECT_EQ(star->Item()->opacity(), 0);
}
