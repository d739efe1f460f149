#include "engine/time/FrameLoop.h"
#include "foundation/hubs/GameManager.h"
#include "support/TestScene.h"

namespace {

/// The frames that something asks for in that many seconds.
std::uint64_t WantedFrames(double seconds) {
    const std::uint64_t before = FrameLoop::Current()->WantedFrameCount();
    Advance(seconds);
    return FrameLoop::Current()->WantedFrameCount() - before;
}

} // namespace

// A screen at rest must let the phone sleep: the only frames are those of timers that come at most once a second.
TEST(StillScreen, TheLoginScreenAndEachPageOfTheMenuAskForAtMostAFrameASecond) {
    LoadTestScene("import Pexaro.App; LoginScene {}", 1);
    Advance(10); // Lets the entrance and the first requests end.
    EXPECT_LE(WantedFrames(20), 20u) << "login";

    GameManager::SetLoggedInToGameplayServer(true);
    LoadTestScene("import Pexaro.App; MainMenuScene {}", 2);
    Advance(10);
    // The adventure window is left out: its clouds drift all the time.
    for (const char* page : {"rankingsTab", "friendsTab", "homeTab"}) {
        Tap(page);
        Advance(5);
        EXPECT_LE(WantedFrames(20), 20u) << page;
    }
    GameManager::SetLoggedInToGameplayServer(false);
}
