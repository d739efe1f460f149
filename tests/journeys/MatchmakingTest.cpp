#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

namespace {

constexpr double speed = 3;

struct Player : Phone {
    Player(const LocalServer& server, const QString& name) : Phone({.server = server.Url(), .speed = speed}) {
        LogInAsGuest(*this);
        UntilGone("connectButton");
        id = server.NewestAccountId();
        server.Control("player", {{"id", id}, {"name", name}});
    }

    void Search() {
        Tap("onlineMode");
        Tap("play");
        Until("matchmaking");
    }

    void UntilShown(const QString& name) {
        UntilTrue(name + " is shown", [&](const ScreenContents& screen) {
            return std::ranges::any_of(screen.items, [&](const auto& item) { return item.text == name; });
        });
    }

    QString id;
};

class Matchmaking : public testing::Test {
protected:
    /// No computer takes a seat, and no turn ends by itself.
    Matchmaking() {
        constexpr int never = 3'600'000;
        server.Control("timing", {{"fillWait", never}, {"quickFillWait", never}, {"absentWait", never}});
    }

    QJsonArray Rooms() const { return server.Control("rooms").toArray(); }

    /// Taps the control, and the same spot again after the gap, as a slow double tap does.
    void SlowDoubleTap(const QString& control, double gap) {
        ana.UntilReady(control);
        const QPoint middle = ana.Look().Find(control)->bounds.center();
        const QString tap = QString("tap %1 %2").arg(middle.x()).arg(middle.y());
        ana.Command(tap);
        ana.Wait(gap);
        ana.Command(tap);
        ana.Wait(1);
    }

    LocalServer server{{.speed = speed}};
    Player ana{server, "Ana"};
};

TEST_F(Matchmaking, SeatsTwoPlayersAndOffersTheGameAgainAfterACrash) {
    Player ben{server, "Ben"};
    ana.Search();
    ben.Search();
    ReachMatch(ana);
    ReachMatch(ben);
    ana.UntilShown("Ben");
    ben.UntilShown("Ana");

    ben.Kill();
    ben.Start();
    ben.UntilShown("Do you wish to continue the last game?");
    ben.UntilShown("Ana");
    ben.Tap("alertYes");
    ben.UntilGone("alertYes");
    ben.Wait(20);
    EXPECT_FALSE(ben.Has("alertText")) << ben.Text("alertText").toStdString();
}

TEST_F(Matchmaking, ACancelledSearchLeavesTheRoom) {
    ana.Search();
    // The panel, built at this first search, shows it from its first frame.
    EXPECT_EQ(ana.Text("matchmakingName_0"), "You");
    EXPECT_EQ(ana.Text("matchmakingName_1"), "Searching...");
    ana.UntilTrue("the server has a room", [&](const ScreenContents&) { return Rooms().size() == 1; });
    ana.Tap("cancelMatch");
    ana.UntilGone("matchmaking");
    ana.UntilTrue("the room is gone", [&](const ScreenContents&) { return Rooms().isEmpty(); });
}

TEST_F(Matchmaking, ASlowSecondTapOnPlayKeepsTheSearch) {
    ana.Tap("onlineMode");
    // Where play was, the second tap of a slow double tap lands while the search page is new.
    for (const double gap : {0.3, 0.6}) {
        SlowDoubleTap("play", gap);
        EXPECT_TRUE(ana.Has("matchmaking")) << gap;
        EXPECT_FALSE(ana.Has("onlineSetup")) << gap;
        ana.Tap("cancelMatch");
        ana.UntilGone("matchmaking");
    }
}

TEST_F(Matchmaking, ASlowSecondTapOnCancelStartsNoSearchAgain) {
    ana.Tap("onlineMode");
    // Where cancel was, play comes back; the second tap of a slow double tap lands on it.
    for (const double gap : {0.3, 0.6}) {
        ana.Tap("play");
        SlowDoubleTap("cancelMatch", gap);
        EXPECT_TRUE(ana.Has("onlineSetup")) << gap;
        EXPECT_FALSE(ana.Has("matchmaking")) << gap;
        ana.UntilTrue("the room is gone", [&](const ScreenContents&) { return Rooms().isEmpty(); });
    }
}

} // namespace
