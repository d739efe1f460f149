#include "dice/debug/ToolRoom.h"

#include <gtest/gtest.h>

// On a screen of 1080 by 1920 with a seat card at the foot and a control in the middle, a row of 750 by 90.
TEST(ToolRoom, TakesTheNearestPlaceThatLiesWholeOnTheScreenAndMeetsNothing) {
    const QSizeF row(750, 90);
    const QRectF screen(0, 0, 1080, 1920);
    const QList<QRectF> taken{{0, 1700, 1080, 220}, {440, 900, 200, 200}};
    struct Case {
        const char* what;
        QPointF wanted;
        QPointF found;
    };
    const QList<Case> cases{
        {"free where it is wanted", {540, 300}, {540, 300}},
        {"over the seat card: just above it", {540, 1875}, {540, 1654}},
        {"over the control: the nearer side", {540, 880}, {540, 854}},
        {"partly beyond the top: pulled in", {540, 10}, {540, 45}},
        {"beyond the right edge: pulled in", {1000, 300}, {705, 300}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::optional<QPointF> found = ToolRoom::FreePlace(test.wanted, row, screen, taken);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, test.found);
        const QRectF placed = ToolRoom::Around(*found, row);
        EXPECT_TRUE(screen.contains(placed));
        for (const QRectF& other : taken)
            EXPECT_FALSE(placed.intersects(other));
    }
}

TEST(ToolRoom, FindsNoPlaceWhereNothingIsFreeOrTheToolIsTooBig) {
    const QRectF screen(0, 0, 1080, 1920);
    EXPECT_FALSE(ToolRoom::FreePlace({540, 960}, {750, 90}, screen, {screen}));
    EXPECT_FALSE(ToolRoom::FreePlace({540, 960}, {1200, 90}, screen, {}));
    // A gap narrower than the tool between two obstacles is no room.
    EXPECT_FALSE(ToolRoom::FreePlace({540, 960}, {750, 90}, screen, {{0, 0, 1080, 920}, {0, 1000, 1080, 920}}));
}
