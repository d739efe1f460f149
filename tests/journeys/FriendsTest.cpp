/*
 * Drives one or two guest phones against a local server and checks that what one player does shows
 * up on the other's screen. A Player logs in and learns its account id, which then names the
 * controls that concern it, such as "accept_" or "presence_" plus the id. Cards and filters stay
 * open between steps, so a later tap often depends on the page an earlier one left behind. Where a
 * test makes the server fail or hold a route, that must be set up before the tap that calls it.
 */
#include "journeys/Steps.h"
#include "support/LocalServer.h"

#include <algorithm>

namespace {

/// A guest in the main menu, connected to the servers.
struct Player : Phone {
    // The id is read only after the connect button has gone, when the login has made the account.
    // It is the newest account on the server, so players must be created one after another; two
    // logins at once could give one player the other's id.
    explicit Player(const LocalServer& server) : Phone({.server = server.Url(), .speed = 3}) {
        LogInAsGuest(*this);
        UntilGone("connectButton");
        id = server.NewestAccountId();
    }

    void TapAll(const QStringList& controls) {
        for (const QString& control : controls)
            Tap(control);
    }

    /// From the home page.
    void OpenCardOf(const Player& other) {
        TapAll({"friendsTab", "addFriends"});
        Fill("searchName", other.id);
        TapAll({"searchPlayers", "found_" + other.id});
    }

    QString id;
};

class TwoPlayers : public testing::Test {
protected:
    // Members are built in this order: the server first, because both phones need its address,
    // then ana, who has finished logging in before ben begins. They are destroyed in reverse, so
    // the server outlives the phones.
    LocalServer server;
    Player ana{server};
    Player ben{server};
};

TEST_F(TwoPlayers, BecomeFriendsAndSeeWhatTheOtherIsDoing) {
    ana.OpenCardOf(ben);
    ana.Tap("cardAdd");
    ben.UntilText("friendsTabBadge", "1");
    ben.TapAll({"friendsTab", "friendsFilter_4", "accept_" + ana.id});
    ben.UntilGone("friendsTabBadge");
    // Ana's card of ben has stayed open since she sent the request, so its button must change
    // without any tap of hers.
    ana.UntilText("cardFavorite", "Add Favorite");
    ana.TapAll({"cardClose", "searchClose"});
    ben.Tap("friendsFilter_0");
    ana.UntilText("presence_" + ben.id, "Online");
    ben.UntilText("presence_" + ana.id, "Online");

    ben.TapAll({"homeTab", "computerMode", "play"});
    ana.UntilText("presence_" + ben.id, "Playing");
    ben.Quit();
    ana.UntilText("presence_" + ben.id, "offline");
}

TEST_F(TwoPlayers, FindAPlayerFromTheFriendsPageAndSeeTheirFavouriteMark) {
    ana.Tap("friendsTab");
    ana.Fill("playerSearchField", ben.id);
    ana.TapAll({"playerSearchButton", "playerSearchRow_" + ben.id, "cardAdd"});
    ben.TapAll({"friendsTab", "friendsFilter_4", "accept_" + ana.id});
    ana.UntilText("cardFavorite", "Add Favorite");
    ana.TapAll({"cardClose", "playerSearchButton"});
    ana.UntilText("playerSearchFav_" + ben.id, "Remove Favorite");
    ana.TapAll({"playerSearchRow_" + ben.id, "cardFavorite"});
    ana.UntilText("cardFavorite", "Remove Favorite");
    ana.TapAll({"cardClose", "playerSearchButton"});
    ana.UntilText("playerSearchFav_" + ben.id, "Favorite");
    ana.TapAll({"playerSearchClear", "friendsFilter_1"});
    ana.Until("favorite_" + ben.id);
}

TEST_F(TwoPlayers, CancelRejectFavouriteAndRemove) {
    ana.OpenCardOf(ben);
    ana.Tap("cardAdd");
    ben.TapAll({"friendsTab", "friendsFilter_4", "reject_" + ana.id});
    ben.Until("friendListEmpty");

    // The card is still open from the first request and offers the add button again after the
    // rejection. Ben stays on the same filter, so the second request appears in the list he just
    // saw empty.
    ana.Tap("cardAdd");
    ben.Until("friend_" + ana.id);
    ana.TapAll({"cardClose", "searchClose", "friendsFilter_3", "cancel_" + ben.id});
    ana.Until("friendListEmpty");
    ben.Until("friendListEmpty");

    ana.Tap("homeTab");
    ana.OpenCardOf(ben);
    ana.Tap("cardAdd");
    ben.TapAll({"friend_" + ana.id, "cardAccept", "cardFavorite"});
    ben.UntilText("cardFavorite", "Remove Favorite");
    ben.TapAll({"cardClose", "friendsFilter_1"});
    ben.Until("favorite_" + ana.id);

    ana.Tap("cardRemove");
    ana.Until("cardAdd");
    ben.Until("friendListEmpty");
}

TEST_F(TwoPlayers, AnAcceptanceThatTheServerHoldsPastTheAppsPatienceEndsWithBothAsFriends) {
    ana.OpenCardOf(ben);
    ana.Tap("cardAdd");
    ben.UntilText("friendsTabBadge", "1");
    // The path names the player who asked, not the one who accepts. The hold has to be in place
    // before ben taps, and it outlasts the app's own wait for an answer.
    server.Control("fail", {{"route", "/api/requests/" + ana.id + "/accept"}, {"how", "hold"}, {"ms", 14000}});
    ben.TapAll({"friendsTab", "friendsFilter_4", "accept_" + ana.id});
    // A second tap on the busy button opens nothing and sends nothing.
    ben.TapNow("accept_" + ana.id);
    ben.Wait(1);
    EXPECT_FALSE(ben.Has("card"));
    // Nor once the app has stopped waiting for the answer, while it reads the lists again.
    ben.UntilText("toast", "Still checking with the server", 20);
    ben.Wait(0.5);
    ben.TapNow("accept_" + ana.id);

    ben.Until("friendListEmpty", 60);
    ben.UntilGone("friendsTabBadge");
    ben.Tap("friendsFilter_0");
    ben.Until("presence_" + ana.id);
    ana.UntilText("cardFavorite", "Add Favorite", 60);
    ana.TapAll({"cardClose", "searchClose", "friendsFilter_0"});
    ana.UntilText("presence_" + ben.id, "Online", 60);
    ben.UntilText("presence_" + ana.id, "Online");
    // Three taps and one abandoned wait must still add up to a single accept call at the server.
    EXPECT_EQ(server.Received({{"path", "/api/requests/" + ana.id + "/accept"}}).size(), 1);
}

TEST_F(TwoPlayers, ARequestThatTheServerHoldsPastTheAppsPatienceIsShownAsSentAndNotAsFailed) {
    ana.OpenCardOf(ben);
    server.Control("fail", {{"route", "/api/requests/" + ben.id}, {"how", "hold"}, {"ms", 15000}});
    ana.Tap("cardAdd");
    ana.TapNow("cardAdd");
    ana.UntilText("toast", "Still checking with the server", 20);
    QStringList toasts;
    // The condition runs on each look at the screen, so it also collects the distinct toasts seen
    // until the cancel button shows the request as sent.
    ana.UntilTrue(
        "the request shows as sent",
        [&](const ScreenContents& screen) {
            if (const QString toast = screen.Text("toast"); !toast.isEmpty() && !toasts.contains(toast))
                toasts << toast;
            return screen.Has("cardCancel");
        },
        60);
    // An empty list would pass as well; what fails is any other text, such as a message that the
    // request failed.
    EXPECT_THAT(toasts, testing::Each(QString("Still checking with the server")));
    ben.UntilText("friendsTabBadge", "1");
    EXPECT_EQ(server.Received({{"path", "/api/requests/" + ben.id}}).size(), 1);
}

TEST_F(TwoPlayers, ReceivedRequestsThatFailedAtTheLoginAreOfferedAgainAndShowAfterARetry) {
    ana.OpenCardOf(ben);
    ana.Tap("cardAdd");
    // The failure is set before the restart, so ben's first load of received requests meets it.
    // Setting times to 0 later lifts whatever is left, and the retry gets the list.
    server.Control("fail", {{"route", "/api/requests/received"}, {"how", "status"}, {"times", 3}});
    ben.Restart();
    ReachMenu(ben);
    ben.TapAll({"friendsTab", "friendsFilter_4"});
    ben.Until("friendsFailed");
    EXPECT_FALSE(ben.Has("friendListEmpty"));
    EXPECT_FALSE(ben.Has("friendsTabBadge"));

    server.Control("fail", {{"route", "/api/requests/received"}, {"times", 0}});
    ben.Tap("friendsFailedRetry");
    ben.Until("accept_" + ana.id);
    ben.UntilText("friendsTabBadge", "1");
}

TEST_F(TwoPlayers, RankEachOtherAmongFriends) {
    const auto ranked = [](const ScreenContents& screen) {
        return std::ranges::count_if(screen.items, [](const auto& item) { return item.name.startsWith("ranked_"); });
    };
    ana.OpenCardOf(ben);
    ana.Tap("cardAdd");
    ben.TapAll({"friendsTab", "friendsFilter_4", "accept_" + ana.id});
    ana.UntilText("cardFavorite", "Add Favorite");

    ana.TapAll({"cardClose", "searchClose", "rankingsTab", "rankingsMode_1"});
    ana.Until("ranked_" + ben.id);
    // Ana is ranked together with her friends, so one friend makes two rows.
    ana.UntilTrue("only the two are ranked", [&](const ScreenContents& screen) { return ranked(screen) == 2; });
    EXPECT_TRUE(ana.Has("ranked_" + ana.id));
    EXPECT_FALSE(ana.Has("ownRow"));
    ana.Tap("ranked_" + ben.id);
    ana.Until("cardRemove");

    ana.TapAll({"cardClose", "rankingsMode_0"});
    ana.UntilTrue("everybody is ranked", [&](const ScreenContents& screen) { return ranked(screen) > 2; });
}

TEST_F(TwoPlayers, OpeningASharedFriendLinkSendsTheRequest) {
    ana.TapAll({"friendsTab", "addFriends", "shareFriendLink"});
    // Takes the last piece of the shared text after a space, so "Join me LINK" would give "LINK".
    // Ben receives it as a start argument, which is why he has to restart.
    ben.Options().arguments = {ana.Text("testShareText").section(' ', -1)};
    ben.Restart();
    ana.UntilText("friendsTabBadge", "1");
}

TEST(FriendsPage, ConnectsAGuestToFacebookAndThenInvitesFriendsThere) {
    LocalServer server;
    Player player(server);
    player.TapAll({"friendsTab", "inviteFacebook", "testAccountAsha"});
    player.UntilText("inviteFacebook", "Invite Facebook Friends");
    player.Tap("rewardCollect"); // The Facebook account is new too, so it is shown its starting coins.
    player.TapAll({"inviteFacebook", "testShareClose"});
    player.UntilGone("loadingPanel");
}

TEST(Rankings, ShowMedalsAndKeepTheOwnRowInView) {
    LocalServer server;
    Player player(server);
    const auto reopen = [&] { player.TapAll({"homeTab", "rankingsTab"}); };

    player.Tap("rankingsTab");
    player.Until("medal_3");
    // The page slides in; a swipe is only a swipe of the list once the page has come to rest.
    player.UntilReady("ownRow");
    EXPECT_EQ(player.Text("ownRank"), "61");
    // The separate own row goes away once the player's real row, at rank 61, has been swiped into
    // view, and that ends the loop. The limit of 40 swipes keeps it from running forever.
    for (int swipe = 0; swipe < 40 && player.Has("ownRow"); ++swipe) {
        player.Drag({270, 700}, {270, 300});
        player.Wait(0.5);
    }
    player.Tap("ranked_" + player.id);
    player.UntilText("cardWinRatio", "0%");
    EXPECT_FALSE(player.Has("ownRow"));
    EXPECT_FALSE(player.Has("cardAdd"));
    player.Tap("cardClose");
    reopen();
    player.Until("medal_1"); // A reload starts again from the top.

    // A crowd of 200 takes the player out of the ranked range, so the rank reads "--" instead of a
    // number.
    server.Control("crowd", {{"count", 200}});
    reopen();
    player.UntilText("ownRank", "--");

    server.Control("player", {{"id", player.id}, {"stats", QJsonObject{{"xp", 9000000}}}});
    reopen();
    player.Tap("rankingsMode_0");
    player.Tap("ranked_" + player.id);
    player.UntilText("cardXp", "9000000");
}

} // namespace
