#include "engine/time/FrameLoop.h"
#include "support/TestScene.h"

namespace {

struct Frames {
    std::uint64_t wanted = 0;    ///< By a timer or a request.
    std::uint64_t requested = 0; ///< By a request; the others run only the timers' calls on a true clock.
};

/// The frames that something asks for in that many seconds.
Frames WantedFrames(double seconds) {
    const FrameLoop& loop = *FrameLoop::Current();
    const Frames before{loop.WantedFrameCount(), loop.RequestedFrameCount()};
    Advance(seconds);
    return {loop.WantedFrameCount() - before.wanted, loop.RequestedFrameCount() - before.requested};
}

} // namespace

// A screen at rest must let the phone sleep: the only frames are those of timers that come at most once a second,
// whatever hides behind it, such as the shop's countdowns, and none of them asks for a whole frame.
TEST(StillScreen, TheLoginScreenAndTheMenuAskForAtMostAFrameASecond) {
    const std::pair<QByteArray, int> scenes[] = {{"LoginScene", 1}, {"MainMenuScene", 2}};
    for (const auto& [scene, index] : scenes) {
        LoadTestScene("import Pexaro.App; " + scene + " {}", index);
        Advance(10); // Lets the entrance and the first requests end.
        const Frames frames = WantedFrames(20);
        EXPECT_LE(frames.wanted, 20u) << scene.constData();
        EXPECT_EQ(frames.requested, 0u) << scene.constData();
    }
}
