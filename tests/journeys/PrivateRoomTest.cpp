/*
 * Takes friends through private rooms: making one, entering by code, link or invitation, choosing
 * colours or characters, playing, chatting, and leaving or losing the connection. The fixture
 * keeps the account ids of its two phones, which name a player to the server and are also part of
 * the names of some controls. A tap on one phone is often followed by a wait on another, because
 * the change travels through the server and has to arrive before the next step builds on it. Tests
 * that need a set course script pawns and dice before the host starts the match.
 */
#include "journeys/MatchSteps.h"
#include "soak/WayBack.h"
#include "support/BuildPaths.h"
#include "support/LocalServer.h"

namespace {

class PrivateRoom : public testing::Test {
protected:
    PrivateRoom() {
        // One login at a time: NewestAccountId belongs to the phone that has just logged in, so
        // ids[0] is the host and ids[1] the guest.
        for (Phone* phone : {&host, &guest}) {
            LogInAsGuest(*phone);
            phone->UntilGone("connectButton");
            ids.append(server.NewestAccountId());
        }
    }

    /// The guest and the host become friends; the host sees the guest online.
    void Befriend() {
        // The request is made on the server in the guest's name, and the host accepts it by hand:
        // filter 4 holds the request, filter 0 the finished friendship. It ends on the home tab,
        // where CreateRoom and the adventure window start.
        server.Control("friend-action", {{"player", ids[1]}, {"action", "send"}, {"other", ids[0]}});
        host.Tap("friendsTab");
        host.Tap("friendsFilter_4");
        host.Tap("accept_" + ids[1]);
        host.Tap("friendsFilter_0");
        host.UntilText("presence_" + ids[1], "Online");
        host.Tap("homeTab");
    }

    /// From a room that the host has just made.
    void InviteTheGuest() {
        if (!host.Has("inviteFriendList")) // It stays open for more invitations.
            host.Tap("inviteToRoom");
        host.Tap("invite_" + ids[1]);
        // Both sides are awaited: the host's mark that the invitation is out, then the card on the
        // guest's phone. A caller that invites again must first wait until this mark has gone.
        host.Until("inviting_" + ids[1]);
        guest.Until("invitation");
        host.Shot("/tmp/rooms-invite-list.png");
        guest.Shot("/tmp/rooms-invitation.png");
        EXPECT_THAT(guest.Text("invitationText").toStdString(), testing::HasSubstr("has invited you to"));
    }

    QString CreateRoom() {
        host.Tap("friendsMode");
        host.Tap("createRoom");
        return host.Text("roomCode");
    }

    // The guest must already be where the code field is. The outcome is not awaited, because a
    // wrong code leads to an alert and a right one to the lobby.
    void Join(const QString& code) {
        guest.Fill("roomCodeField", code);
        guest.Tap("joinRoom");
    }

    /// Once the match is shown on every phone, each shows the same `count` players at its seats.
    static void ExpectTheSamePlayersEverywhere(const QList<Phone*>& phones, int count) {
        // Names are gathered in sets because the same player can have another seat number on
        // another phone. Two equal names would count once and fail the count.
        QSet<QString> names;
        for (Phone* phone : phones) {
            ReachMatch(*phone);
            const ScreenContents screen = phone->Look();
            QSet<QString> shown;
            for (int seat = 0; seat < 4; ++seat) {
                if (screen.Has(QString("playerName_%1").arg(seat)))
                    shown.insert(screen.Text(QString("playerName_%1").arg(seat)));
            }
            EXPECT_EQ(shown.size(), count);
            if (names.isEmpty())
                names = shown;
            EXPECT_EQ(shown, names);
        }
    }

    /// Plays the turns of every phone until each shows `shown`, a part of its result.
    void PlayUntilEveryResultShows(const QList<Phone*>& phones, const QString& shown, double seconds) {
        // The condition does the playing: each time it is asked, it looks at each phone and takes
        // a turn step where no result panel is up. The screen it is handed is ignored, since the
        // host is in the list itself. A phone with its panel up takes no more steps even if the
        // awaited part, such as resultName_3, is still to come.
        host.UntilTrue(
            "the match is over on every phone",
            [&](const ScreenContents&) {
                bool over = true;
                for (Phone* phone : phones) {
                    const ScreenContents screen = phone->Look();
                    over = over && screen.Has(shown);
                    if (!screen.Has("resultPanel"))
                        TakeTurnStep(*phone, screen);
                }
                return over;
            },
            seconds);
    }

    LocalServer server;
    QStringList ids;
    Phone host{{.server = server.Url(), .speed = 2}};
    Phone guest{{.server = server.Url(), .seed = 2, .speed = 2}};
};

} // namespace

TEST_F(PrivateRoom, AFriendJoinsByCodeFromTheOtherGameAndTheHostStarts) {
    const QString code = CreateRoom();
    guest.Tap("gameSwitch");
    guest.Tap("friendsMode");
    Join(code);
    guest.UntilText("lobbyStatus", "Waiting for host to begin");

    guest.Tap("roomColor_0");
    // Red, button 0, is disabled for the host but not marked as taken for the guest, who holds it.
    // The start button appears once both have a colour, and on the host's phone alone.
    host.UntilTrue("red is taken", [](const ScreenContents& screen) { return !screen.IsEnabled("roomColor_0"); });
    EXPECT_TRUE(host.Has("takenMark_0"));
    EXPECT_FALSE(guest.Has("takenMark_0"));
    EXPECT_FALSE(host.Has("startRoom"));
    host.Tap("roomColor_3");
    host.Until("startRoom");
    guest.Until("takenMark_3");
    EXPECT_FALSE(guest.Has("startRoom"));

    host.Tap("startRoom");
    host.UntilScene(4);
    guest.UntilScene(4);
}

TEST_F(PrivateRoom, ATapBesideTheInvitationsClosesThemAndKeepsTheLobby) {
    CreateRoom();
    for (int time = 0; time < 2; ++time) {
        host.Tap("inviteToRoom");
        host.UntilReady("inviteFriendsClose");
        EXPECT_FALSE(host.Look().CanTap("chatButton")) << "the chat lies under the invitations' dimming";
        const QRect lobby = host.Look().Find("lobby")->bounds;
        // The tap goes to a bare point, since no named control is meant: the middle of the lobby's
        // width, 20 above its lowest row. A lobby at 0,100 that is 400 wide and 800 high has its
        // centre at x 199 and its bottom at 899, so the tap lands at 199,879.
        host.Command(QString("tap %1 %2").arg(lobby.center().x()).arg(lobby.bottom() - 20));
        host.UntilGone("inviteFriends");
        EXPECT_TRUE(host.Has("roomCode"));
    }
}

TEST_F(PrivateRoom, AWrongCodeIsRefusedAndAKickedFriendIsBackInTheMenu) {
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
    // The refused code leaves the guest at the same field, so the right one can be typed without
    // opening the window again.
    Join("1");
    guest.Tap("alertYes");
    Join(code);

    host.Tap("lobbySeat1Kick");
    host.Tap("alertYes");
    guest.UntilText("alertText", "You have been kicked from the room");
    guest.Tap("alertYes");
    guest.Tap("computerMode");
    host.UntilGone("lobbySeat1Name");

    host.Tap("lobbyBack");
    host.Tap("friendsWindowBack");
    host.Tap("inventoryTab");
}

TEST_F(PrivateRoom, ASharedLinkSeatsAFriendInARunningGameAndAtItsStart) {
    CreateRoom();
    host.Tap("shareRoom");
    const QString link = host.Text("testShareText").section(' ', -1);
    host.Tap("testShareCopy");

    const QString app = QString(BuildPaths::programFolder) + "/pexaro-drive";
    // A second start with the guest's own data folder passes the link to the game that is already
    // running; the guest's phone then shows the lobby, and this process just ends with 0.
    EXPECT_EQ(QProcess::execute(app, {"--data-dir", guest.DataFolder(), link}), 0);
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    guest.Tap("lobbyBack");
    // The seat must be seen empty first, or the name from this visit could pass for the one from
    // the restart below.
    host.UntilGone("lobbySeat1Name");

    guest.Options().arguments = {link};
    guest.Restart();
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    host.Until("lobbySeat1Name");
}

TEST_F(PrivateRoom, ANewcomerStartedWithALinkIsSeatedOnceTheyHaveLoggedIn) {
    CreateRoom();
    host.Tap("shareRoom");
    const QString link = host.Text("testShareText").section(' ', -1);
    host.Tap("testShareCopy");

    // The first start of the game on that phone: the server is connected before the menu that joins is up.
    Phone newcomer{{.server = server.Url(), .seed = 3, .speed = 2, .arguments = {link}}};
    newcomer.Tap("guestLogin");
    newcomer.UntilText("lobbyStatus", "Waiting for host to begin", 10);
    newcomer.Until("lobbySeat1Name");
    host.Until("lobbySeat1Name");
    // Until every player has a colour.
    EXPECT_EQ(host.Text("lobbyStatus"), "Waiting for other players");
    newcomer.Shot("/tmp/rooms-link-newcomer.png");

    // The link is followed once: a new connection after leaving does not take the newcomer back.
    newcomer.Tap("lobbyBack");
    host.UntilGone("lobbySeat1Name");
    const QJsonObject newcomerSocket{{"socket", "gameplay"}, {"player", server.NewestAccountId()}};
    const auto isConnected = [&](const ScreenContents&) {
        return !server.Control("sockets", newcomerSocket).toArray().isEmpty();
    };
    server.Control("drop", newcomerSocket);
    // The loss is awaited before the return, because the old connection would satisfy the second
    // wait at once. The pause after it leaves time for an unwanted return to the room, and the
    // single validate_room at the end shows that the link was not used again.
    newcomer.UntilTrue("the connection is lost", [&](const ScreenContents& screen) { return !isConnected(screen); });
    newcomer.UntilTrue("the newcomer is connected again", isConnected);
    newcomer.Wait(4);
    EXPECT_FALSE(host.Has("lobbySeat1Name"));
    EXPECT_EQ(server.Received({{"event", "validate_room"}}).size(), 1);
}

TEST_F(PrivateRoom, AnAdventureCodeOpensItsOwnLobbyWhereEachHasACharacter) {
    const QString hostName = host.Text("playerName");
    const QString guestName = guest.Text("playerName");
    host.Tap("adventureWindowButton");
    host.Tap("adventureFriendsMode");
    host.Tap("createRoom");
    host.Tap("pick_mira.character");
    guest.Tap("friendsMode");
    Join(host.Text("roomCode"));
    guest.Tap("pick_finn.character");
    host.Until("lobbySeat1Kick");
    const QString code = host.Text("roomCode");
    // The host moves first and finishes with the first roll.
    server.Control("positions", {{"pawns", QJsonArray{QJsonArray{60, 59}, QJsonArray{10, 20}}}});
    // The roll of 1 takes the host's second pawn from 59 to 60, where the first already stands.
    server.Control("dice", {{"values", QJsonArray{1}}});
    host.Tap("startRoom");
    host.UntilScene(5);
    guest.UntilScene(5);
    EXPECT_TRUE(server.Received({{"event", "character_hange"}}).size() >= 3);

    // Each phone shows each player with the character that they chose.
    const QHash<QString, QString> chosen{{hostName, "mira.character"}, {guestName, "finn.character"}};
    // Players are matched with characters by name, not by seat number, so the check holds
    // whichever seat a phone gives them.
    for (Phone* phone : {&host, &guest}) {
        ReachMatch(*phone);
        const ScreenContents screen = phone->Look();
        QHash<QString, QString> shown;
        for (int seat = 0; seat < 2; ++seat)
            shown.insert(screen.Text(QString("playerName_%1").arg(seat)),
                         screen.Text(QString("character_%1_0").arg(seat)));
        EXPECT_EQ(shown, chosen);
    }
    host.Shot("/tmp/rooms-adventure-host.png");
    guest.Shot("/tmp/rooms-adventure-guest.png");

    // The rematch brings both back to the same room.
    PlayUntilEveryResultShows({&host, &guest}, "resultName_1", 60);
    EXPECT_EQ(host.Text("resultName_0"), hostName);
    EXPECT_EQ(guest.Text("resultName_0"), hostName);
    host.Tap("resultRestart");
    // The same code means the same room. The host goes back first, and the guest follows into seat
    // 1.
    host.UntilText("roomCode", code);
    guest.Tap("resultRestart");
    host.Until("lobbySeat1Name");
    guest.Until("pick_finn.character");
}

// Three invitations in turn are refused, left alone and accepted. Each new one waits until the
// host's mark of the last has gone, and the three invite events at the end show that none was
// swallowed or sent twice.
TEST_F(PrivateRoom, AnInvitedFriendIsSeatedOnlyWhenTheyAccept) {
    Befriend();
    CreateRoom();

    InviteTheGuest();
    guest.Tap("invitationCancel");
    guest.UntilGone("invitation");
    host.UntilTrue("the refusal is back", [&](const ScreenContents&) {
        return server.Received({{"event", "reject_invite"}}).size() == 1;
    });
    EXPECT_FALSE(host.Has("lobbySeat1Name"));

    // Unanswered, the invitation goes by itself.
    host.UntilGone("inviting_" + ids[1], 10);
    InviteTheGuest();
    guest.Wait(10.5);
    EXPECT_FALSE(guest.Has("invitation"));
    EXPECT_FALSE(host.Has("lobbySeat1Name"));

    host.UntilGone("inviting_" + ids[1], 10);
    InviteTheGuest();
    guest.Tap("invitationAccept");
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    host.Until("lobbySeat1Name");
    EXPECT_EQ(server.Received({{"event", "invite"}}).size(), 3);
}

TEST_F(PrivateRoom, AnAdventureInvitationOpensTheAdventureLobby) {
    Befriend();
    host.Tap("adventureWindowButton");
    host.Tap("adventureFriendsMode");
    host.Tap("createRoom");
    host.Until("roomCode");
    InviteTheGuest();
    EXPECT_THAT(guest.Text("invitationText").toStdString(), testing::HasSubstr("Adventure Room"));
    guest.Tap("invitationAccept");
    guest.Until("pick_finn.character");
    host.Until("lobbySeat1Name");
    // An adventure room seats two, so with the guest in it there is nobody left to invite.
    EXPECT_FALSE(host.Has("inviteToRoom"));
}

TEST_F(PrivateRoom, AnEmojiPopsUpAtTheSendersSeatOnBothScreens) {
    const QString hostName = host.Text("playerName");
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
    Join(code);
    guest.Tap("roomColor_2");
    host.Tap("roomColor_0");
    host.Tap("startRoom");
    ReachMatch(host);
    ReachMatch(guest);

    host.Tap("emojiButton");
    host.UntilReady("emoji_wink");
    {
        // The open panel leaves the sender's own card in view.
        const ScreenContents screen = host.Look();
        const ScreenContents::Item* panel = screen.Find("emojiPanel");
        ASSERT_TRUE(panel);
        for (int seat = 0; seat < 4; ++seat) {
            // A seat's card goes by one name or the other depending on whose turn it is, so both
            // are looked up and the absent one is skipped.
            for (const QString& plate : {QString("seat_%1").arg(seat), QString("turnSeat_%1").arg(seat)}) {
                if (const ScreenContents::Item* card = screen.Find(plate)) {
                    EXPECT_FALSE(panel->bounds.intersects(card->bounds)) << plate.toStdString();
                }
            }
        }
    }
    host.Tap("emoji_wink");
    for (Phone* phone : {&host, &guest}) {
        const ScreenContents screen = phone->Look();
        // Each phone numbers the seats for itself, so the host's seat is found by name on each; -1
        // means the name was not there.
        int hostSeat = -1;
        for (int seat = 0; seat < 4; ++seat) {
            if (screen.Text(QString("playerName_%1").arg(seat)) == hostName)
                hostSeat = seat;
        }
        ASSERT_GE(hostSeat, 0);
        phone->Until(QString("emojiPopup_%1_wink").arg(hostSeat), 3);
        phone->Wait(0.5); // Grown to its full size.
        const ScreenContents shown = phone->Look();
        const ScreenContents::Item* popup = shown.Find(QString("emojiPopup_%1_wink").arg(hostSeat));
        const ScreenContents::Item* portrait = shown.Find(QString("seatPortrait_%1").arg(hostSeat));
        ASSERT_TRUE(popup && portrait);
        EXPECT_FALSE(popup->bounds.intersects(portrait->bounds)) << "the face leaves the sender's portrait in view";
    }
    host.Shot("/tmp/rooms-emoji-host.png");
    guest.Shot("/tmp/rooms-emoji-guest.png");
}

TEST_F(PrivateRoom, ThreeFriendsPlayLudoInColoursOfTheirChoosingAndMeetAgainInTheLobby) {
    Phone third{{.server = server.Url(), .seed = 3, .speed = 2}};
    LogInAsGuest(third);
    third.UntilGone("connectButton");
    // Seats go by colour: red, then yellow, then blue, and Ludo turns go backwards from the first seat. Red and blue
    // each finish with their first roll.
    server.Control("positions", {{"pawns", QJsonArray{QJsonArray{999, 999, 999, 56}, QJsonArray{10, 20, 30, 40},
                                                      QJsonArray{999, 999, 999, 56}}}});
    // Turns run seat 0, 2, 1: the guest in red goes from 56 to 57 with the first 1, the host in
    // blue does the same with the second, and yellow is left alone, so two rolls settle the match.
    server.Control("dice", {{"values", QJsonArray{1, 1}}});

    const QString code = CreateRoom();
    for (Phone* friendPhone : {&guest, &third}) {
        friendPhone->Tap("friendsMode");
        friendPhone->Fill("roomCodeField", code);
        friendPhone->Tap("joinRoom");
        friendPhone->UntilText("lobbyStatus", "Waiting for host to begin");
    }
    // Button 3 is blue, 0 red and 2 yellow, so the host gets seat 2, the guest seat 0 and the
    // third player seat 1, as the scripted positions expect.
    host.Tap("roomColor_3");
    guest.Tap("roomColor_0");
    third.Tap("roomColor_2");
    host.Tap("startRoom");

    ExpectTheSamePlayersEverywhere({&host, &guest, &third}, 3);
    host.Shot("/tmp/rooms-three-host.png");
    third.Shot("/tmp/rooms-three-third.png");

    PlayUntilEveryResultShows({&host, &guest, &third}, "resultPanel", 120);
    const QString winner = host.Text("resultName_0");
    EXPECT_EQ(guest.Text("resultName_0"), winner);
    EXPECT_EQ(third.Text("resultName_0"), winner);
    host.Shot("/tmp/rooms-three-result.png");

    host.Tap("resultRestart");
    host.UntilText("roomCode", code);
    guest.Tap("resultRestart");
    host.Until("lobbySeat1Name");
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
}

TEST_F(PrivateRoom, AFullRoomTurnsAThirdAwayAndTheHostsLeavingHandsTheRoomOn) {
    Phone third{{.server = server.Url(), .seed = 3, .speed = 2}};
    LogInAsGuest(third);
    third.UntilGone("connectButton");
    host.Tap("adventureWindowButton");
    host.Tap("adventureFriendsMode");
    host.Tap("createRoom");
    const QString code = host.Text("roomCode").remove(' ');
    // The order counts: an adventure room has one seat besides the host's, and the guest asks
    // first.
    for (Phone* phone : {&guest, &third}) {
        phone->Tap("friendsMode");
        phone->Fill("roomCodeField", code);
        phone->Tap("joinRoom");
    }
    guest.Until("lobbySeat1Name");
    third.UntilText("alertText", "Room is full");
    third.Shot("/tmp/rooms-full.png");
    third.Tap("alertYes");
    third.Until("createRoom");

    host.Tap("lobbyBack");
    // With the host gone the guest moves up to the first seat, so the name at seat 1 disappears.
    // The invite button shows that the room is now theirs.
    guest.UntilGone("lobbySeat1Name");
    guest.UntilText("lobbyStatus", "Waiting for other players");
    guest.Until("inviteToRoom");
}

TEST_F(PrivateRoom, FourFriendsFillARoomThatOnlyItsHostCanStartAndPlayItToTheResult) {
    Phone third{{.server = server.Url(), .seed = 3, .speed = 2}};
    Phone fourth{{.server = server.Url(), .seed = 4, .speed = 2}};
    for (Phone* phone : {&third, &fourth}) {
        LogInAsGuest(*phone);
        phone->UntilGone("connectButton");
    }
    // Seats go by colour, and Ludo turns go backwards from the first seat: red, blue and yellow each finish with
    // their first roll, and green is left last.
    server.Control("positions", {{"pawns", QJsonArray{QJsonArray{999, 999, 999, 56}, QJsonArray{10, 20, 30, 40},
                                                      QJsonArray{999, 999, 999, 56}, QJsonArray{999, 999, 999, 56}}}});
    // Turns run seat 0, 3, 2: each of the three goes from 56 to 57 with its 1, and seat 1 is left
    // without a roll.
    server.Control("dice", {{"values", QJsonArray{1, 1, 1}}});

    const QString guestName = guest.Text("playerName");
    const QString code = CreateRoom();
    const QList<Phone*> friends{&guest, &third, &fourth};
    for (Phone* friendPhone : friends) {
        friendPhone->Tap("friendsMode");
        friendPhone->Fill("roomCodeField", code);
        friendPhone->Tap("joinRoom");
        friendPhone->UntilText("lobbyStatus", "Waiting for host to begin");
    }
    host.Until("lobbySeat3Name");
    EXPECT_FALSE(host.Has("inviteToRoom"));
    host.Shot("/tmp/rooms-four-lobby.png");

    const QList<Phone*> everyone{&host, &guest, &third, &fourth};
    const QList<int> colours{2, 0, 3, 1};
    for (int place = 0; place < 4; ++place)
        everyone[place]->Tap(QString("roomColor_%1").arg(colours[place]));
    host.Until("startRoom");
    for (Phone* friendPhone : friends) {
        // A player's own colour stays enabled, so three disabled buttons out of four mean that the
        // other three have all chosen.
        friendPhone->UntilTrue("every colour is taken", [](const ScreenContents& screen) {
            int taken = 0;
            for (int colour = 0; colour < 4; ++colour)
                taken += screen.IsEnabled(QString("roomColor_%1").arg(colour)) ? 0 : 1;
            return taken == 3;
        });
        EXPECT_FALSE(friendPhone->Has("startRoom"));
        EXPECT_EQ(friendPhone->Text("lobbyStatus"), "Waiting for host to begin");
    }
    host.Tap("startRoom");

    ExpectTheSamePlayersEverywhere(everyone, 4);
    host.Shot("/tmp/rooms-four-host.png");

    PlayUntilEveryResultShows(everyone, "resultName_3", 90);
    // Red, the guest, finished first.
    for (Phone* phone : everyone)
        EXPECT_EQ(phone->Text("resultName_0"), guestName);
    fourth.Shot("/tmp/rooms-four-result.png");
}

namespace {

TEST_F(PrivateRoom, AnOnlineFriendInvitedFromTheFriendsPageIsSeatedInTheNewRoom) {
    Befriend();
    host.Tap("friendsTab");
    // No room exists yet: the invitation from this page makes one and takes the host into its
    // lobby.
    host.Tap("invite_" + ids[1]);
    host.Until("roomCode");
    guest.Until("invitation");
    guest.Tap("invitationAccept");
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    host.Until("lobbySeat1Name");
    host.Shot("/tmp/rooms-invited-from-friends.png");
}

TEST_F(PrivateRoom, TheTwoPlayersChatInTheLobbyAndAtTheTable) {
    const QString guestName = guest.Text("playerName");
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
    Join(code);
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    const auto say = [](Phone& phone, const QString& line) {
        phone.Tap("chatButton");
        phone.Fill("chatField", line);
        phone.Tap("chatSend");
        // The empty field is the sign that the line was taken; then the same button that opened
        // the chat closes it.
        phone.UntilText("chatField", "");
        phone.Tap("chatButton");
    };
    say(guest, "Hello there");
    host.Tap("chatButton");
    host.UntilText("chatLine_0", guestName + " : Hello there");
    host.Tap("chatButton");

    guest.Tap("roomColor_2");
    host.Tap("roomColor_0");
    host.Tap("startRoom");
    ReachMatch(host);
    ReachMatch(guest);
    say(guest, "good luck");
    int guestSeat = -1;
    const ScreenContents screen = host.Look();
    for (int seat = 0; seat < 4; ++seat) {
        if (screen.Text(QString("playerName_%1").arg(seat)) == guestName)
            guestSeat = seat;
    }
    // The host's own seat is 0 on the host's phone, so the guest must be above it; this also
    // catches -1 for a name that was not found.
    ASSERT_GT(guestSeat, 0);
    host.UntilText(QString("chatBubble_%1").arg(guestSeat), "good luck", 3);
    host.Shot("/tmp/rooms-chat-bubble.png");
    host.Tap("chatButton");
    host.UntilText("chatLine_0", guestName + " : good luck"); // The match has a chat of its own.
    EXPECT_FALSE(guest.Has("chatBubble_0")) << "A player's own line makes no bubble";
}

TEST_F(PrivateRoom, TheLobbysChatLeavesTheCodeAndSeatsInViewAndAlwaysClosesAgain) {
    CreateRoom();
    host.Tap("chatButton");
    host.UntilReady("chatClose");
    host.Shot("/tmp/rooms-lobby-chat.png");
    const ScreenContents screen = host.Look();
    const QRect panel = screen.Find("chatPanel")->bounds;
    for (const QString name : {"roomCode", "lobbySeat0", "lobbySeat1", "lobbySeat2", "lobbySeat3"}) {
        ASSERT_TRUE(screen.Has(name)) << name.toStdString();
        EXPECT_FALSE(screen.Find(name)->bounds.intersects(panel)) << name.toStdString();
    }
    host.Tap("chatClose");
    host.UntilGone("chatPanel");
    host.UntilReady("lobbyBack");

    // Whoever is looking for the way out finds it too.
    host.Tap("chatButton");
    host.UntilReady("chatClose");
    // FindTheWayBack records its taps here, so the test can tell that it left through the chat's
    // own close button.
    QStringList taps;
    EXPECT_EQ(FindTheWayBack(host, taps), "");
    EXPECT_TRUE(taps.contains("tap chatClose")) << taps.join(", ").toStdString();
}

TEST_F(PrivateRoom, APlayerWhomTheServerTakesOutOfTheRoomIsBackAtItsEntry) {
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
    for (const QString event : {"left", "forceLeave"}) {
        Join(code);
        guest.UntilText("lobbyStatus", "Waiting for host to begin");
        server.Control("push", {{"socket", "gameplay"}, {"player", ids[1]}, {"event", event}});
        guest.UntilGone("lobbyStatus");
        // The entry must be ready again, because the next round types the code there without
        // opening the window anew.
        guest.UntilReady("joinRoom");
    }
    host.UntilGone("lobbySeat1Name");
}

} // namespace

TEST_F(PrivateRoom, AGuestWhoseNetworkBlinksIsSeatedAgainInItsColourAndTheHostCanStart) {
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
    Join(code);
    host.Tap("roomColor_0");
    guest.Until("takenMark_0");
    guest.Tap("roomColor_2");
    host.Until("startRoom");
    host.Shot("/tmp/rooms-blink-before.png");

    guest.SetNetwork(false);
    // The guest must be seen to go before the network returns, or the later wait for the name
    // could pass on the old seat.
    host.UntilGone("lobbySeat1Name");
    guest.Wait(5);
    guest.SetNetwork(true);
    host.Until("lobbySeat1Name");
    // The button needs a colour from both players, and the guest does not tap one again, so its
    // return shows that the old colour came back with the seat.
    host.Until("startRoom");
    EXPECT_TRUE(host.Has("takenMark_2"));
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    EXPECT_TRUE(guest.Has("takenMark_0"));
    host.Shot("/tmp/rooms-blink-after.png");

    host.Tap("startRoom");
    host.UntilScene(4);
    guest.UntilScene(4);
}

TEST_F(PrivateRoom, LobbyAnswersThatGoMissingAreAskedForAgain) {
    const QJsonObject hostAnswers{{"socket", "gameplay"}, {"player", ids[0]}};
    const QJsonObject guestAnswers{{"socket", "gameplay"}, {"player", ids[1]}};
    const QJsonObject answersAgain{{"on", false}};
    // Counts rooms instead of answering yes or no, so that a repeated request which made a second
    // room would show as 2.
    const auto roomsHolding = [&](const QString& id) {
        int rooms = 0;
        for (const QJsonValue& room : server.Control("rooms").toArray())
            rooms += room["room"]["players"].toArray().contains(id) ? 1 : 0;
        return rooms;
    };

    // Muting holds back answers, not requests: the kick below reaches the guest while the host is
    // still muted, and the phone that asked says that it is still checking.
    server.Control("mute", hostAnswers);
    host.Tap("friendsMode");
    host.Tap("createRoom");
    host.UntilText("lobbyStatus", "Still checking with the server");
    host.Shot("/tmp/rooms-create-unanswered.png");
    server.Control("mute", answersAgain);
    host.Until("lobbySeat0Name");
    const QString code = host.Text("roomCode").remove(' ');
    EXPECT_EQ(roomsHolding(ids[0]), 1);
    host.Shot("/tmp/rooms-create-answered.png");

    server.Control("mute", guestAnswers);
    guest.Tap("friendsMode");
    Join(code);
    guest.UntilText("toast", "Still checking with the server");
    server.Control("mute", answersAgain);
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    host.Until("lobbySeat1Name");

    server.Control("mute", hostAnswers);
    host.Tap("lobbySeat1Kick");
    host.Tap("alertYes");
    guest.UntilText("alertText", "You have been kicked from the room");
    host.UntilText("lobbyStatus", "Still checking with the server");
    server.Control("mute", answersAgain);
    host.UntilGone("lobbySeat1Name");
    EXPECT_EQ(roomsHolding(ids[1]), 0);
}

TEST_F(PrivateRoom, ARoomThatComesAfterThePlayerHasGoneBackIsLeft) {
    // The answers are kept until the host has gone back twice, so they arrive for a player who no
    // longer waits for a room.
    server.Control("withhold", {{"socket", "gameplay"}, {"player", ids[0]}});
    host.Tap("friendsMode");
    for (int time = 0; time < 2; ++time) { // Twice, as a player who tries again does.
        host.Tap("createRoom");
        host.Tap("lobbyBack");
    }
    host.UntilReady("createRoom");
    server.Control("withhold", {{"on", false}});
    // Both late rooms have to be left, so the search goes through the players of each room on the
    // server and fails at the first that holds the host.
    host.UntilTrue("the host is in no room", [&](const ScreenContents&) {
        for (const QJsonValue& room : server.Control("rooms").toArray()) {
            if (room["room"]["players"].toArray().contains(ids[0]))
                return false;
        }
        return true;
    });
    EXPECT_FALSE(host.Has("lobby"));
}
