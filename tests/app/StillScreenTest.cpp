#include "engine/time/FrameLoop.h"
#include "support/TestScene.h"

namespace {

/// The frames that something asks for in that many seconds.
std::uint64_t WantedFrames(double seconds) {
    const std::uint64_t before = FrameLoop::Current()->WantedFrameCount();
    Advance(seconds);
    return FrameLoop::Current()->WantedFrameCount() - before;
}

} // namespace

// A screen at rest must let the phone sleep: the only frames are those of timers that come at most once a second,
// whatever hides behind it, such as the shop's countdowns.
TEST(StillScreen, TheLoginScreenAndTheMenuAskForAtMostAFrameASecond) {
    const std::pair<QByteArray, int> scenes[] = {{"LoginScene", 1}, {"MainMenuScene", 2}};
    for (const auto& [scene, index] : scenes) {
        LoadTestScene("import Pexaro.App; " + scene + " {}", index);
        Advance(10); // Lets the entrance and the first requests end.
        EXPECT_LE(WantedFrames(20), 20u) << scene.constData();
    }
}
