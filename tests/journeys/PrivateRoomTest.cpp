#include "journeys/MatchSteps.h"
#include "support/BuildPaths.h"
#include "support/LocalServer.h"

namespace {

class PrivateRoom : public testing::Test {
protected:
    PrivateRoom() {
        for (Phone* phone : {&host, &guest}) {
            LogInAsGuest(*phone);
            phone->UntilGone("connectButton");
            ids.append(server.NewestAccountId());
        }
    }

    /// The guest and the host become friends; the host sees the guest online.
    void Befriend() {
        server.Control("friend-action", {{"player", ids[1]}, {"action", "send"}, {"other", ids[0]}});
        server.Control("friend-action", {{"player", ids[0]}, {"action", "accept"}, {"other", ids[1]}});
        host.Tap("friendsTab");
        host.UntilText("presence_" + ids[1], "Online");
        host.Tap("homeTab");
    }

    /// From a room that the host has just made.
    void InviteTheGuest() {
        host.Tap("inviteToRoom");
        host.Tap("invite_" + ids[1]);
        host.Until("inviting_" + ids[1]);
        guest.Until("invitation");
        EXPECT_THAT(guest.Text("invitationText").toStdString(), testing::HasSubstr("has invited you to"));
    }

    QString CreateRoom() {
        host.Tap("friendsMode");
        host.Tap("createRoom");
        return host.Text("roomCode");
    }

    void Join(const QString& code) {
        guest.Fill("roomCodeField", code);
        guest.Tap("joinRoom");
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
    host.UntilTrue("red is taken", [](const ScreenContents& screen) { return !screen.IsEnabled("roomColor_0"); });
    EXPECT_FALSE(host.Has("startRoom"));
    host.Tap("roomColor_3");
    host.Until("startRoom");
    EXPECT_FALSE(guest.Has("startRoom"));

    host.Tap("startRoom");
    host.UntilScene(4);
    guest.UntilScene(4);
}

TEST_F(PrivateRoom, AWrongCodeIsRefusedAndAKickedFriendIsBackInTheMenu) {
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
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
    EXPECT_EQ(QProcess::execute(app, {"--data-dir", guest.DataFolder(), link}), 0);
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    guest.Tap("lobbyBack");
    host.UntilGone("lobbySeat1Name");

    guest.Options().arguments = {link};
    guest.Restart();
    guest.UntilText("lobbyStatus", "Waiting for host to begin");
    host.Until("lobbySeat1Name");
}

TEST_F(PrivateRoom, AnAdventureCodeOpensItsOwnLobbyWhereEachHasACharacter) {
    host.Tap("adventureWindowButton");
    host.Tap("adventureFriendsMode");
    host.Tap("createRoom");
    guest.Tap("friendsMode");
    Join(host.Text("roomCode"));
    guest.Tap("pick_finn.character");
    host.Until("lobbySeat1Kick");
    host.Tap("startRoom");
    host.UntilScene(5);
    guest.UntilScene(5);
    EXPECT_TRUE(server.Received({{"event", "character_hange"}}).size() >= 3);
}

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
    EXPECT_FALSE(host.Has("inviteToRoom"));
}

TEST_F(PrivateRoom, AnEmojiPopsUpAtTheSendersSeatOnBothScreens) {
    const QString code = CreateRoom();
    guest.Tap("friendsMode");
    Join(code);
    guest.Tap("roomColor_2");
    host.Tap("roomColor_0");
    host.Tap("startRoom");
    ReachMatch(host);
    ReachMatch(guest);

    host.Tap("emojiButton");
    host.Tap("emoji_wink");
    // The host's own seat is the first on the host's screen, and the other one on the guest's.
    host.Until("emojiPopup_0_wink", 3);
    guest.Until("emojiPopup_1_wink", 3);
    host.Shot("/tmp/rooms-emoji-host.png");
    guest.Shot("/tmp/rooms-emoji-guest.png");
}
