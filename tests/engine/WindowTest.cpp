#include "engine/Engine.h"
#include "support/TestScene.h"

#include <QCoreApplication>

namespace {

constexpr QRgb windowColour = 0xff120c2e;

QRgb PixelAt(int x, int y) {
    return Engine::Instance()->Window().grabWindow().pixel(x, y);
}

void ResizeWindow(int width, int height) {
    Engine::Instance()->Window().resize(width, height);
    QCoreApplication::processEvents();
}

} // namespace

// The backdrop is as large as the window, so it is drawn only where it can show: beside the stage, or behind a stage
// that shows nothing yet.
TEST(Window, TheBackdropShowsOnlyWhereTheStageLeavesRoom) {
    GameWindow& window = Engine::Instance()->Window();
    ResizeWindow(540, 960);
    LoadTestScene("Item {}");
    EXPECT_NE(PixelAt(270, 480), windowColour) << "behind a stage that shows nothing";

    window.SetStageFilled(true);
    EXPECT_EQ(PixelAt(270, 480), windowColour) << "behind a filled stage that covers the window";

    ResizeWindow(700, 960);
    const QRgb beside = PixelAt(20, 480);
    EXPECT_NE(beside, windowColour) << "beside the stage";
    ResizeWindow(540, 960);
    ResizeWindow(700, 960);
    EXPECT_EQ(PixelAt(20, 480), beside) << "after the backdrop was let go and made again";
    window.SetStageFilled(false);
    ResizeWindow(540, 960);
}
