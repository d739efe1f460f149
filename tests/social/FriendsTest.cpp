/*
 * Drives the friend lists, invitations and leaderboard of the app against a test server, and
 * checks that what the app holds agrees with what the server did. A test acts through the app's
 * static calls, or lets the server act for another player or push an event, then gives the replies
 * time to arrive and reads the app's lists again. Callbacks and signals are tied to the fixture's
 * receiver and write into local lists, so that a missing, repeated or misplaced call shows in the
 * comparison. Failures are set up on a route before the request that is to meet them.
 */
#include "social/presence/InviteSystem.h"
#include "support/SocialTest.h"

using namespace KelvoPlugins;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Keeps the order of the list, on which the tests of sorting rely.
QStringList Ids(const OptionalFriends& list) {
    QStringList ids;
    for (const FriendPtr& entry : list.value())
        ids.append(entry->profile->id);
    return ids;
}

class FriendsTest : public SocialTest {
protected:
    /// "ok", or the code of the error.
    QString Do(Friends::Action action, const QString& id) {
        // A list and not a single value, so that the joined text shows how often the caller was
        // told: a second call would give "ok,ok" or "ok,409", and no call gives an empty string.
        QStringList outcomes;
        action(id, {&receiver, [&] { outcomes.append("ok"); }},
               {&receiver, [&](const RequestError& error) { outcomes.append(QString::number(error.GetErrorCode())); }});
        Settle();
        return outcomes.join(",");
    }
};

TEST_F(FriendsTest, EachActionLeavesTheRelationThatTheServerHas) {
    // Checks the relation twice: as the action left it on the device, and again after the lists
    // were fetched. A change that the server did not share would pass the first check and fail the
    // second.
    const auto expect = [this](Friends::Action action, EFriendType relation) {
        SCOPED_TRACE(int(relation));
        EXPECT_EQ(Do(action, "1002"), "ok");
        EXPECT_EQ(Friends::GetFriendTypeFromID("1002"), relation);
        FetchLists();
        EXPECT_EQ(Friends::GetFriendTypeFromID("1002"), relation);
    };
    expect(Friends::SendFriendRequest, EFriendType::RequestSent);
    expect(Friends::CancelFriendRequest, EFriendType::NotFriend);
    Other("1002", "send");
    // The request comes from the other player, so the device must have learnt of it before it can
    // reject it.
    ASSERT_TRUE(Becomes("1002", EFriendType::RequestReceived));
    expect(Friends::RejectFriendRequest, EFriendType::NotFriend);
    Befriend("1002");
    expect(Friends::MarkFavourite, EFriendType::Favorite);
    expect(Friends::MarkUnFavourite, EFriendType::Normal);
    expect(Friends::BlockUser, EFriendType::Blocked);
    expect(Friends::UnblockUser, EFriendType::NotFriend);
    // Unblocking does not bring the friendship back, so there would be nobody to remove without
    // this.
    Befriend("1002");
    expect(Friends::RemoveFriend, EFriendType::NotFriend);
}

TEST_F(FriendsTest, AFailedActionEndsWithOneErrorAndItsEvent) {
    int failures = 0;
    QObject::connect(Friends::Events(), &Friends::OnFriendRequestSendFailed, &receiver, [&] { ++failures; });

    FailNext("/api/requests/1002", "status");
    EXPECT_EQ(Do(Friends::SendFriendRequest, "1002"), "500");
    // This failure is on another route than the one above, so the request itself gets through and
    // only a later answer is unreadable. The caller sees -1 in place of a status code.
    FailNext("/api/players/1002", "garble");
    EXPECT_EQ(Do(Friends::SendFriendRequest, "1002"), "-1");
    EXPECT_EQ(failures, 2);
    // The server holds the request all the same, and the lists that are read again show it.
    EXPECT_TRUE(WaitUntil([] { return Ids(Friends::GetSentRequests()) == QStringList{"1002"}; }));

    SetNetwork(false);
    // Without a network a removal ends with -1, while a send calls neither callback, which Do
    // returns as an empty string.
    EXPECT_EQ(Do(Friends::RemoveFriend, "1003"), "-1");
    EXPECT_EQ(Do(Friends::SendFriendRequest, "1003"), "");
}

TEST_F(FriendsTest, AnActionThatTheServerHadDoneAlreadyEndsWithTheServersLists) {
    // Acts on the server in this player's own name, without the app taking part.
    const auto alreadyDone = [this](const char* action) {
        server.Control("friend-action", {{"player", me}, {"action", action}, {"other", "1002"}});
    };
    const auto theyAsk = [this] {
        Other("1002", "send");
        // A failed ASSERT leaves only this lambda; the test itself goes on with the row.
        ASSERT_TRUE(Becomes("1002", EFriendType::RequestReceived));
    };
    struct Case {
        const char* what;
        std::function<void()> before;
        Friends::Action action;
        const char* outcome;
        EFriendType after;
    };
    // Each time the device still holds the relation from before. A repeated send or favourite is no conflict; any
    // other action is refused, and the lists come again.
    const Case cases[] = {
        {"send", [&] { alreadyDone("send"); }, Friends::SendFriendRequest, "ok", EFriendType::RequestSent},
        {"cancel", [&] { Do(Friends::SendFriendRequest, "1002"); alreadyDone("cancel"); }, Friends::CancelFriendRequest,
         "409", EFriendType::NotFriend},
        {"accept", [&] { theyAsk(); alreadyDone("accept"); }, Friends::AcceptFriendRequest, "409", EFriendType::Normal},
        {"favourite", [&] { alreadyDone("fav"); }, Friends::MarkFavourite, "ok", EFriendType::Favorite},
        {"unfavourite", [&] { alreadyDone("unfav"); }, Friends::MarkUnFavourite, "ok", EFriendType::Normal},
        {"remove", [&] { alreadyDone("remove"); }, Friends::RemoveFriend, "409", EFriendType::NotFriend},
        {"reject", [&] { theyAsk(); alreadyDone("reject"); }, Friends::RejectFriendRequest, "409", EFriendType::NotFriend},
    };
    // The order of the rows matters, as they share player 1002 and each starts from the relation
    // that the one before left. Accepting makes the friend that the favourite rows need, and
    // removing ends the friendship before the last row has the other player ask again.
    for (const Case& action : cases) {
        SCOPED_TRACE(action.what);
        action.before();
        EXPECT_EQ(Do(action.action, "1002"), action.outcome);
        // Waits for the relation, because after a 409 the right one comes only with the lists that
        // are read again.
        EXPECT_TRUE(Becomes("1002", action.after));
    }
}

TEST_F(FriendsTest, AnActionWithoutAnAnswerEndsAsTheListsReadAgainShowIt) {
    // Each row has a player of its own, so that all the actions can be under way at once and their
    // outcomes can be told apart by id.
    struct Case {
        QString id;
        std::function<void()> before;
        Friends::Action action;
        QString route;
        const char* how;
        const char* outcome;
        EFriendType after;
    };
    const auto theyAsk = [this](const QString& id) {
        Other(id, "send");
        ASSERT_TRUE(Becomes(id, EFriendType::RequestReceived));
    };
    // Held past the app's time limit and then carried out, or never carried out at all.
    const Case cases[] = {
        {"1002", [] {}, Friends::SendFriendRequest, "/api/requests/1002", "hold", "ok", EFriendType::RequestSent},
        {"1003", [&] { theyAsk("1003"); }, Friends::AcceptFriendRequest, "/api/requests/1003/accept", "hold", "ok",
         EFriendType::Normal},
        {"1004", [&] { theyAsk("1004"); }, Friends::RejectFriendRequest, "/api/requests/1004/reject", "hold", "ok",
         EFriendType::NotFriend},
        {"1005", [&] { Befriend("1005"); }, Friends::MarkFavourite, "/api/friends/1005/fav", "hold", "ok",
         EFriendType::Favorite},
        {"1006", [&] { Befriend("1006"); }, Friends::RemoveFriend, "/api/friends/1006", "hold", "ok",
         EFriendType::NotFriend},
        {"1007", [&] { Befriend("1007"); }, Friends::RemoveFriend, "/api/friends/1007", "hang", "-1",
         EFriendType::Normal},
    };
    for (const Case& action : cases) {
        // Runs before the failure is set, so that the preparation cannot use it up.
        action.before();
        FailNext(action.route, action.how);
    }
    QStringList unanswered;
    QObject::connect(Friends::Events(), &Friends::OnActionUnanswered, &receiver,
                     [&](const QString& id) { unanswered << id; });
    // Collects every call for an id, so that an action that ended twice would show as "ok,ok" and
    // fail the comparison below.
    QMap<QString, QStringList> outcomes;
    for (const Case& action : cases) {
        action.action(action.id, {&receiver, [&outcomes, id = action.id] { outcomes[id] << "ok"; }},
                      {&receiver, [&outcomes, id = action.id](const RequestError& error) {
                           outcomes[id] << QString::number(error.GetErrorCode());
                       }});
    }
    // All six must be reported as unanswered, the hung removal included, before the server is let
    // go on.
    ASSERT_TRUE(WaitUntil([&] { return unanswered.size() == std::ssize(cases); }, 20));
    // Nothing is told while the server may still carry the actions out.
    EXPECT_TRUE(outcomes.isEmpty());

    // The five held requests are now carried out and end with "ok". The removal of 1007 is not, so
    // it ends with -1 and 1007 is still a friend.
    server.Control("release");
    // The size counts the ids that have an outcome, not the calls.
    EXPECT_TRUE(WaitUntil([&] { return outcomes.size() == std::ssize(cases); }, 40));
    for (const Case& action : cases) {
        SCOPED_TRACE(action.id.toStdString());
        EXPECT_EQ(outcomes[action.id].join(","), action.outcome);
        EXPECT_EQ(Friends::GetFriendTypeFromID(action.id), action.after);
    }
}

TEST_F(FriendsTest, ARefusedUnfavouriteTellsItsListenersBeforeItsCaller) {
    Befriend("1002");
    QStringList order;
    // Takes any of the signals, whatever its arguments, since Qt lets a slot without parameters
    // listen to it.
    const auto track = [&](auto event) {
        QObject::connect(Friends::Events(), event, &receiver, [&] { order.append("event"); });
    };
    track(&Friends::OnMarkFavouriteFailed);
    track(&Friends::OnUnMarkFavouriteFailed);
    const auto attempt = [&](Friends::Action action, const QString& route) {
        order.clear();
        FailNext(route, "status");
        action("1002", {}, {&receiver, [&](const RequestError&) { order.append("error"); }});
        Settle();
        return order;
    };
    // The two actions differ: a refused favourite tells its caller first, a refused unfavourite
    // its listeners first. Code that relies on either order breaks if they are made alike.
    EXPECT_THAT(attempt(Friends::MarkFavourite, "/api/friends/1002/fav"), ElementsAre("error", "event"));
    // The refused attempt left 1002 an ordinary friend, so it must become a favourite before it
    // can be unfavourited.
    EXPECT_EQ(Do(Friends::MarkFavourite, "1002"), "ok");
    EXPECT_THAT(attempt(Friends::MarkUnFavourite, "/api/friends/1002/unfav"), ElementsAre("event", "error"));
}

TEST_F(FriendsTest, AFailedRefreshLosesNobody) {
    Befriend("1002");
    Befriend("1003");
    Other("1004", "send");
    ASSERT_TRUE(Becomes("1004", EFriendType::RequestReceived));

    // One list is refused and the other comes back unreadable; in both cases the app must keep
    // what it had and not take the failure for an empty list.
    FailNext("/api/friends/normal", "status");
    FailNext("/api/requests/received", "garble");
    FetchLists();
    EXPECT_EQ(Do(Friends::MarkFavourite, "1003"), "ok");

    // The order counts here: 1003 comes first as it is now a favourite.
    EXPECT_THAT(Ids(Friends::GetAllFriends()), ElementsAre("1003", "1002"));
    EXPECT_THAT(Ids(Friends::GetReceivedRequests()), ElementsAre("1004"));
}

TEST_F(FriendsTest, ALogoutEmptiesTheListsForGoodButALostNetworkDoesNot) {
    Befriend("1002");
    SetNetwork(false);
    EXPECT_THAT(Ids(Friends::GetAllFriends()), ElementsAre("1002"));
    SetNetwork(true);
    ASSERT_TRUE(WaitUntil(IsConnected));

    // Started just before the logout, so that its answer may still be on its way; a late answer
    // must not fill the emptied lists again.
    Friends::GetNormalFriends_Async();
    Login::Logout();
    Settle();
    EXPECT_THAT(Ids(Friends::GetAllFriends()), IsEmpty());
    EXPECT_FALSE(IsConnected());
}

TEST_F(FriendsTest, APushIsHandledOnceAndARepeatedAcceptanceListsNobodyTwice) {
    Befriend("1002");
    ASSERT_EQ(Do(Friends::MarkFavourite, "1002"), "ok");
    // If this left two handlers on a push, each id would appear twice in `accepted`.
    Friends::Init();
    FetchLists();
    QStringList accepted;
    QObject::connect(Friends::Events(), &Friends::OnSomeoneAcceptedOurRequest, &receiver,
                     [&](const QString& id) { accepted.append(id); });

    // 1002 is a friend already. The event is still passed on, but the list must not gain a second
    // entry. The pushed id is a number, while the app's ids are strings.
    Push("se_friend_accepted", QJsonObject{{"id", 1002}});
    Push("se_friend_accepted", QJsonObject{{"id", 1003}});
    ASSERT_TRUE(Becomes("1003", EFriendType::Normal));
    // Leaves time for a repeated event to arrive before the lists are compared.
    Settle();

    EXPECT_THAT(accepted, ElementsAre("1002", "1003"));
    EXPECT_THAT(Ids(Friends::GetAllFriends()), UnorderedElementsAre("1002", "1003"));
    Other("1002", "block");
    // A block by the other player shows here as no friendship; Blocked is the relation when this
    // player blocks.
    EXPECT_TRUE(Becomes("1002", EFriendType::NotFriend));
}

TEST_F(FriendsTest, FriendsAreOrderedByTheirHighestReportedPresence) {
    for (const char* id : {"1002", "1003", "1004"})
        Befriend(id);
    const auto report = [](int id, const QJsonArray& status) {
        return QJsonObject{{"user_id", id}, {"status", status}};
    };
    // Names no user, and must not disturb the list that follows.
    Push("se_presence_updated", QJsonObject{{"presence", 1}});
    // 1003 reports 1, 3 and 0 and ends as Playing, so neither its first nor its last entry
    // decides. It is listed after 1004, which reports 1 alone, and before 1002, which reports
    // nothing and gets -1.
    Push("se_presence_list", QJsonArray{report(1002, {}), report(1003, {1, 3, 0}), report(1004, {1})});

    ASSERT_TRUE(WaitUntil([] { return Ids(Friends::GetAllFriends()) == QStringList{"1004", "1003", "1002"}; }));
    EXPECT_EQ(Friends::GetAllFriends()->at(1)->presenceStatus, EPresenceStatus::Playing);
    EXPECT_EQ(int(Friends::GetAllFriends()->at(2)->presenceStatus), -1);
}

TEST_F(FriendsTest, AReconnectionPresentsTheCurrentTokenAndRepeatsThatThePlayerIsBusy) {
    Befriend("1002");
    Advance(4);
    Profile::UpdateMyCurrentPresence(EPresenceStatus::Playing);
    const OptionalToken first = Login::GetAccessToken();
    server.Control("tokens", {{"revoke", "access"}});
    // Tests for a token as well as for a difference, since an empty one would also differ from the
    // first.
    ASSERT_TRUE(AdvanceUntil([&] { return Login::GetAccessToken() && Login::GetAccessToken() != first; }, 4000));

    server.Control("drop");
    // Without this wait the next check for a connection could pass on the old one.
    ASSERT_TRUE(WaitUntil([] { return !IsConnected(); }));
    // Forgets the status sent before the drop, while no connection can yet have repeated it, so
    // that the one counted below is the repeat.
    server.Control("forget-received");
    ASSERT_TRUE(WaitUntil(IsConnected));
    EXPECT_TRUE(WaitUntil([this] { return server.Received({{"event", "ce_presence_set_status"}}).size() == 1; }));
}

TEST_F(FriendsTest, InvitationsPassBothWaysOnceTheChannelIsStarted) {
    QStringList rooms;
    QObject::connect(InviteSystem::Events(), &InviteSystem::OnInviteReceived, &receiver,
                     [&](const SE_InviteRequestDto& invite) { rooms.append(invite.room_name); });
    // Sent before the channel is started, so it must be dropped and not kept for later; the last
    // check looks for it.
    InviteSystem::RejectInvite({1002, "too early"});
    InviteSystem::Init();
    // The second start must not add a second listener, or the room would be heard twice.
    InviteSystem::Init();

    Push("se_invite_requested", QJsonObject{{"room_name", "123456"}, {"gameName", 4}});
    InviteSystem::AcceptInvite({1002, "123456", EGameName::Ludo});

    // Waits for both directions, as the push and the acceptance arrive independently.
    ASSERT_TRUE(WaitUntil([&] {
        return !rooms.isEmpty() && !server.Received({{"event", "ce_invite_accept"}}).isEmpty();
    }));
    EXPECT_THAT(rooms, ElementsAre("123456"));
    EXPECT_THAT(server.Received({{"event", "ce_invite_reject"}}), IsEmpty());
}

using LeaderboardTest = SocialTest;

TEST_F(LeaderboardTest, IsSortedAndKeptAndOutlivesAFailedFetch) {
    QStringList heard;
    // Returns the ids in the order of the board, or "error"; an unforced call may be answered from
    // the board already held.
    const auto fetch = [&](bool forced) {
        const auto onBoard = [&](const LeaderboardPtr& board) {
            for (const LeaderboardRowPtr& row : board->profiles)
                heard.append(row->id);
        };
        heard.clear();
        Leaderboard::GetLeaderboardDataOfType("Classic", ELeaderboardType::conis_max_won, {&receiver, onBoard},
                                              {&receiver, [&] { heard.append("error"); }}, forced);
        Settle();
        return heard.join(",");
    };
    const auto row = [](const char* id, int value) { return QJsonObject{{"id", id}, {"leaderboard_value", value}}; };
    // The values lie 4,000,000,000 apart, more than a 32-bit int can hold, so a sort that
    // subtracts them would overflow. The right order is b, c, a.
    const QJsonObject reply{{"profiles", QJsonArray{row("a", -2000000000), row("b", 2000000000), row("c", 7)}},
                            {"rank", 9}};
    // With status 200 this is no failure but a way to have the server answer with a prepared
    // board.
    server.Control("fail", {{"route", "/api/leaderboard"}, {"how", "status"}, {"status", 200}, {"body", reply}});

    EXPECT_EQ(fetch(false), "b,c,a");
    FailNext("/api/leaderboard", "garble");
    EXPECT_EQ(fetch(true), "error");
    // The failed fetch must leave the earlier board in place.
    EXPECT_EQ(fetch(false), "b,c,a");

    const QJsonArray requests = server.Received({{"path", "/api/leaderboard"}});
    // Three fetches but two requests: the first and the forced one. The last was answered from the
    // board that was kept.
    ASSERT_EQ(requests.size(), 2);
    // The server is sent the enumerator's name letter for letter, so renaming it would change the
    // request.
    EXPECT_EQ(requests[0]["body"]["stat"].toString(), "conis_max_won");
    EXPECT_EQ(Leaderboard::GetMyRank("Classic", ELeaderboardType::conis_max_won), 9);
    // The player has an entry of their own although the reply lists only a, b and c.
    EXPECT_EQ(Leaderboard::GetMyLeaderboardData("Classic", ELeaderboardType::conis_max_won)->id, me);
}

} // namespace
