#include "app/PexaroApp.h"
#include "engine/time/FrameLoop.h"
#include "services/login/Login.h"
#include "support/TestScene.h"

namespace {

struct Frames {
    std::uint64_t wanted = 0;    ///< By a timer or a request.
    std::uint64_t requested = 0; ///< By a request; the others run only the timers' calls on a true clock.
    std::uint64_t quiet = 0;     ///< Calls that run between frames on a true clock, such as the network's poll.
};

/// The frames that something asks for in that many seconds.
Frames WantedFrames(double seconds) {
    const FrameLoop& loop = *FrameLoop::Current();
    const Frames before{loop.WantedFrameCount(), loop.RequestedFrameCount(), loop.QuietCallCount()};
    Advance(seconds);
    return {loop.WantedFrameCount() - before.wanted, loop.RequestedFrameCount() - before.requested,
            loop.QuietCallCount() - before.quiet};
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

// The whole app, with the managers that outlive scenes and both private lobbies closed: the menu of a guest without
// a network wakes once a second for the look at the network, and that look needs no frame. Nothing else wakes it:
// not the closed lobby's watch of the connection, nor the socket's retries, which cannot connect without an account,
// nor the ads, which wait for the network.
TEST(StillScreen, AMenuAtRestWakesOnlyToLookAtTheNetwork) {
    PexaroApp::Boot();
    ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("guestLogin") && !Screen::Find("transition"); }));
    Advance(1);
    Tap("guestLogin");
    ASSERT_TRUE(AdvanceUntil([] { return SceneManager::ActiveIndex() == 2 && Screen::Find("gameSwitch"); }));
    Advance(10);
    const Frames frames = WantedFrames(30);
    EXPECT_NEAR(double(frames.quiet), 30, 1);
    EXPECT_EQ(frames.requested, 0u);
    EXPECT_EQ(frames.wanted, 0u);

    // The login outlives the test; the next one in this process starts at the login screen.
    KelvoPlugins::Login::Logout();
    Advance(1);
}
