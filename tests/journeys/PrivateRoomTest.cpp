#include "journeys/Steps.h"
#include "support/BuildPaths.h"
#include "support/LocalServer.h"

namespace {

class PrivateRoom : public testing::Test {
protected:
    PrivateRoom() {
        for (Phone* phone : {&host, &guest}) {
            LogInAsGuest(*phone);
            phone->UntilGone("connectButton");
        }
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
