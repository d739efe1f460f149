/*
 * Runs the friends and rankings lists in a test scene against a scripted server, checking row
 * reuse, the pinned own row, the friends ranking, busy buttons and the retry after a failed fetch.
 * A test first prepares the server's data or faults, then loads QML through LoadPage, then lets
 * frames pass until items found by name show the expected state. The last test needs no scene and
 * hands data straight to a row.
 */
#include "screens/friends/FriendListView.h"
#include "screens/rankings/LeaderboardLister.h"
#include "support/SocialTest.h"
#include "support/TestScene.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QQuickItem>

#include <iostream>

using namespace KelvoPlugins;

namespace {

class SocialLists : public SocialTest {
protected:
    // Puts the given QML between the manager items and the profile card layer. Qt Quick draws
    // later siblings on top, so the card layer lies above the page. The text may hold several
    // items side by side, such as a view and a dialog layer.
    void LoadPage(const QByteArray& page) {
        LoadTestScene(R"(
            import Pexaro.Foundation
            import Pexaro.Screens
            Item {
                width: 1080
                height: 1920
                Item { LocalizationManager {} }
                Item { TweenPanelManager {} }
                )" + page + R"(
                ProfileCardLayer {}
            })");
        Advance(0.1);
    }

    /// A leaderboard of `count` rows, the own player's at `ownPlace` (from 1), the others with less experience below.
    void ServeLeaderboard(int count, int ownPlace) {
        QJsonArray rows;
        for (int place = 1; place <= count; ++place) {
            // An `ownPlace` outside 1 to `count` matches no row: 0 gives a board of strangers,
            // while the reply still carries rank 0. Other ids follow the place, so place 2 becomes
            // 5002.
            const QString id = place == ownPlace ? me : QString::number(5000 + place);
            const QJsonArray stats{QJsonObject{{"mode", "Classic"}, {"xp", 1}}};
            rows.append(QJsonObject{{"id", id}, {"name", "Player " + id}, {"stats", stats},
                                    {"leaderboard_value", 100000 - place}});
        }
        const QJsonObject reply{{"profiles", rows}, {"rank", ownPlace}};
        server.Control("fail",
                       {{"route", "/api/leaderboard"}, {"how", "status"}, {"status", 200}, {"body", reply}, {"times", 9}});
    }

    // Counts distinct views seen over the whole scroll, so `rowsMade` includes those destroyed
    // since. The times cover moving the list and the frame after it, not the search for rows.
    struct Scrolled {
        int rowsMade = 0;
        int rowsDestroyed = 0;
        double slowestStepMs = 0;
        double totalMs = 0;
    };

    /// Scrolls a list from its top to its end, half a screen a frame, and watches which row views come and go.
    template <class Row>
    static Scrolled ScrollThrough(const QString& listName, const std::function<void(int)>& atStep = {}) {
        auto* list = Named(listName);
        // A guarded pointer turns null when its row is destroyed. The nulls left at the end
        // therefore count the lost rows, and a new row at a reused address still counts as new.
        QList<QPointer<Row>> seen;
        const auto look = [&] {
            for (Row* row : FindComponents<Row>(Inactive::Include)) {
                if (!seen.contains(row))
                    seen.append(row);
            }
        };
        Scrolled scrolled;
        look();
        // The furthest position is fixed here once. A list no taller than its view gives zero or
        // less, so from the top the loop takes no step.
        const double end = list->property("contentHeight").toDouble() - list->height();
        QElapsedTimer timer;
        for (int step = 0; list->property("contentY").toDouble() < end; ++step) {
            timer.start();
            // Cutting the step to `end` makes the last one land there exactly, which ends the
            // loop. A 1000 high view with 9700 to travel takes 20 steps, the last of 200.
            list->setProperty("contentY", std::min(end, list->property("contentY").toDouble() + list->height() / 2));
            Advance(1.0 / 60);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            scrolled.slowestStepMs = std::max(scrolled.slowestStepMs, ms);
            scrolled.totalMs += ms;
            look();
            if (atStep)
                atStep(step);
        }
        scrolled.rowsMade = int(seen.size());
        scrolled.rowsDestroyed = int(std::ranges::count(seen, nullptr));
        return scrolled;
    }

    static void Report(const char* what, const Scrolled& scrolled) {
        std::cout << what << ": " << scrolled.rowsMade << " row views made, " << scrolled.rowsDestroyed
                  << " destroyed, slowest step " << scrolled.slowestStepMs << " ms, all steps " << scrolled.totalMs
                  << " ms\n";
    }
};

TEST_F(SocialLists, AThousandFriendsScrollOnAScreenfulOfReusedRows) {
    server.Control("crowd", {{"count", 1000}, {"friendsOf", me}});
    FetchLists();
    LoadPage("FriendsView {}");
    ASSERT_EQ(Named("friendList")->property("count").toInt(), 1000);

    const Scrolled scrolled = ScrollThrough<FriendListView>("friendList");
    Report("friends", scrolled);
    // One view per entry would give 1000. Staying below 40 with none destroyed shows that views
    // leaving the screen are taken up again.
    EXPECT_LT(scrolled.rowsMade, 40);
    EXPECT_EQ(scrolled.rowsDestroyed, 0);
    EXPECT_LT(scrolled.slowestStepMs, 100);
}

TEST_F(SocialLists, AThousandRankedRowsScrollAndTheOwnRowIsPinnedOnlyWhileOutOfSight) {
    ServeLeaderboard(1000, 500);
    LoadPage("RankingsView { shown: true }");
    ASSERT_TRUE(AdvanceUntil([] { return Named("rankings")->property("count").toInt() == 1000; }));
    ASSERT_TRUE(Named("ownRow")->isVisible());
    EXPECT_EQ(Named("ownRank")->property("text").toString(), "500");

    // Row 500 of 1000 is in sight somewhere in the middle of the way down, and only there.
    int stepsPinned = 0;
    int steps = 0;
    const Scrolled scrolled = ScrollThrough<LeaderboardListView>("rankings", [&](int) {
        ++steps;
        stepsPinned += Named("ownRow")->isVisible();
    });
    Report("rankings", scrolled);
    // The list grows by the pinned row's height while that row is hidden, so a few spare rows may be let go.
    EXPECT_LT(scrolled.rowsMade, 40);
    EXPECT_LT(scrolled.slowestStepMs, 100);
    EXPECT_GT(stepsPinned, 0);
    // The pinned row must be hidden for at least two steps: of 60 steps, 58 at most may show it.
    EXPECT_LT(stepsPinned, steps - 1);
    EXPECT_TRUE(Named("ownRow")->isVisible());
}

TEST_F(SocialLists, TheFriendsRankingHoldsTheOwnPlayerAndTheirFriendsOnly) {
    ServeLeaderboard(100, 0);
    Befriend("1002");
    LoadPage("RankingsView { shown: true }");
    auto* lister = FindComponent<LeaderboardLister>();
    ASSERT_TRUE(AdvanceUntil([&] { return lister->Rows()->rowCount() == 100; }));
    EXPECT_EQ(Named("ownRank")->property("text").toString(), "--");

    const auto ids = [&] {
        QStringList listed;
        for (const LeaderboardRowPtr& row : lister->Generated())
            listed.append(row->id + ":" + QString::number(row->leaderboard_value));
        return listed;
    };
    Tap("rankingsMode_1");
    Advance(0.1);
    // The friend is not among the rows of the server, and so is ranked by the experience of their profile.
    const Career* friendsCareer = Profile::GetStatsForGamemode("Classic", Friends::GetAllFriends()->front()->profile);
    ASSERT_NE(friendsCareer, nullptr);
    const QString friendRow = "1002:" + QString::number(friendsCareer->xp);
    // The friend must have more than the own player's 0, or the expected order would rest on a
    // tie.
    ASSERT_GT(friendsCareer->xp, 0);
    EXPECT_THAT(ids(), testing::ElementsAre(friendRow, me + ":0"));
    EXPECT_NE(Named("ownRank")->property("text").toString(), "--");

    Tap("rankingsMode_0");
    Advance(0.1);
    EXPECT_EQ(lister->Rows()->rowCount(), 100);
}

TEST_F(SocialLists, ASecondTapOnABusyAcceptStaysWithTheButtonAndARefusalAsDoneMovesTheRowWithoutAToast) {
    for (const char* id : {"1002", "1003"}) {
        Other(id, "send");
        ASSERT_TRUE(Becomes(id, EFriendType::RequestReceived));
    }
    LoadPage("FriendsView {} DialogLayer {}");
    Tap("friendsFilter_4");
    // With the reply held back the button stays busy for as long as the test needs. The second tap
    // must then neither send another request nor reach the row beneath.
    server.Control("fail", {{"route", "/api/requests/1002/accept"}, {"how", "hold"}});
    Tap("accept_1002");
    ASSERT_TRUE(WaitUntil([this] { return RequestsTo("/api/requests/1002/accept") == 1; }));
    Tap("accept_1002");
    Advance(0.5);
    EXPECT_FALSE(Screen::Find("card")) << "the player's card under the busy button stays shut";
    server.Control("release");
    ASSERT_TRUE(Becomes("1002", EFriendType::Normal));
    EXPECT_EQ(RequestsTo("/api/requests/1002/accept"), 1);

    // The other player's request was accepted elsewhere: the server refuses, and the lists say why.
    server.Control("friend-action", {{"player", me}, {"action", "accept"}, {"other", "1003"}});
    Tap("accept_1003");
    ASSERT_TRUE(Becomes("1003", EFriendType::Normal));
    EXPECT_TRUE(AdvanceUntil([] { return !Screen::Find("accept_1003"); }));
    EXPECT_FALSE(Screen::Find("toast"));
}

// Replaces the parent's SetUp without calling it, because the request from 1002 and the fault have
// to be on the server before the lists are fetched. That is also why `me` is filled here by hand.
class FailedAtLogin : public SocialLists {
protected:
    void SetUp() override {
        LogInAsGuest();
        me = Profile::GetMyProfileData()->id;
        Other("1002", "send");
        FailNext("/api/requests/received", "status");
        FetchLists();
    }
};

TEST_F(FailedAtLogin, TheReceivedTabOffersRetryAndThenShowsTheRequestAndItsBadge) {
    LoadPage("FriendsView {}");
    Tap("friendsFilter_4");
    EXPECT_TRUE(Screen::Find("friendsFailed"));
    EXPECT_FALSE(Screen::Find("friendListEmpty")) << "a list that did not come is not an empty one";
    EXPECT_FALSE(Screen::Find("receivedBadge"));

    Tap("friendsFailedRetry");
    ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("accept_1002"); }));
    EXPECT_FALSE(Screen::Find("friendsFailed"));
    EXPECT_EQ(Screen::TextOf(Screen::Find("receivedBadge")), "1");
}

TEST_F(SocialLists, AFriendRowFollowsTheRelationAndReadsAnyOtherPresenceAsOffline) {
    FriendListView row;
    const auto entry = std::make_shared<FriendDto>();
    entry->profile->id = "1002";
    entry->FriendType = EFriendType::Normal;
    // The row goes on following this entry: the presence changes below reach it without another
    // SetData, while the changed relation at the end is handed over anew.
    row.SetData(QVariant::fromValue(entry));
    EXPECT_EQ(row.property("fav").toString(), "Add Favorite");

    // Statuses 1, 2 and 3 count as online, but 1 alone can be invited; -1, 0 and 7 read as
    // offline. One row goes through them in turn, so a value left over would show, as when -1
    // follows "Playing".
    struct Case {
        int status;
        const char* presence;
        bool online, invitable;
    };
    for (const Case& shown : {Case{1, "Online", true, true}, Case{3, "Playing", true, false},
                              Case{-1, "offline", false, false}, Case{7, "offline", false, false},
                              Case{2, "Matching", true, false}, Case{0, "offline", false, false}}) {
        entry->UpdatePresence(EPresenceStatus(shown.status));
        EXPECT_EQ(row.property("presence").toString(), shown.presence) << shown.status;
        EXPECT_EQ(row.property("presenceOnline").toBool(), shown.online) << shown.status;
        EXPECT_EQ(row.property("canInvite").toBool(), shown.invitable) << shown.status;
        EXPECT_TRUE(row.IsFriend());
    }

    entry->FriendType = EFriendType::RequestSent;
    row.SetData(QVariant::fromValue(entry));
    EXPECT_TRUE(row.property("canCancel").toBool());
    EXPECT_FALSE(row.IsFriend());
    EXPECT_EQ(row.property("fav").toString(), "");
}

} // namespace
