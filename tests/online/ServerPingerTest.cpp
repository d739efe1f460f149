/*
 * Follows the ping text from a live connection to its loss, then checks the colour limits
 * directly. The fixture puts a SocketHandler in place before the services start, and the pinger is
 * loaded only once the login has reached the gameplay server.
 */
#include "online/socket/ServerPinger.h"
#include "foundation/hubs/GameManager.h"
#include "online/socket/SocketHandler.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"

namespace {

using testing::MatchesRegex;

/// A logged-in player whose socket is connected to the gameplay server.
class Ping : public ServicesTest {
protected:
    void BeforeServicesStart() override {
        LoadTestScene(
            R"(import Pexaro.Foundation; import Pexaro.Online; Item { Item { DonotDestroy {} SocketHandler {} } })");
    }

    static QString Shown() { return FindComponent<ServerPinger>()->property("pingText").toString(); }
};

} // namespace

TEST_F(Ping, TheLatencyIsShownInItsColourUntilTheServerIsLost) {
    LogInAsGuest();
    ASSERT_TRUE(WaitUntil(GameManager::LoggedInToGameplayServer));
    LoadTestScene("import Pexaro.Online; Item { ServerPinger {} }", 4);
    ASSERT_TRUE(WaitUntil([] { return !Shown().isEmpty(); }, 5));
    EXPECT_THAT(Shown().toStdString(),
                MatchesRegex(R"(<color="yellow"> Ping </color><color="green"> [0-9]+ </color>)"));

    // The text must change within this call, since nothing waits before it is read.
    GameManager::SetLoggedInToGameplayServer(false);
    EXPECT_EQ(Shown(), R"(<color="yellow"> Ping </color><color="red"> unreachable </color>)");

    // Each limit belongs to the slower colour: 119.9 is still green and 120 is yellow, 499.9 is
    // still yellow and 500 is red.
    const std::pair<float, ColorType> latencies[] = {
        {84.2f, ColorType::Green},   {119.9f, ColorType::Green}, {120, ColorType::Yellow},
        {499.9f, ColorType::Yellow}, {500, ColorType::Red},
    };
    for (const auto& [milliseconds, color] : latencies)
        EXPECT_EQ(ServerPinger::GetColorForLatency(milliseconds), color) << milliseconds;
}
