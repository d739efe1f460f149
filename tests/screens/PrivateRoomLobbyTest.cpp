/*
 * Tests the lobby of a private room: who sits on which card, when the code appears and who may
 * start the match. After a guest login the fixture loads the lobby with four seat cards, and
 * Update then emits room records on Lobby directly, so that the tests choose the players, colours
 * and game freely. The handler's results are read from its properties and from the cards. The last
 * test needs no lobby and checks only the grouping of the room code.
 */
#include "foundation/hubs/GameManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "online/MultiplayerStatus.h"
#include "online/rooms/Lobby.h"
#include "online/socket/SocketHandler.h"
#include "screens/lobby/PrivateRoomInfoHolder.h"
#include "screens/lobby/PrivateRoomJoinhandler.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"

namespace {

using Networking::PrivateRoomInfoHolder;
using Networking::PrivateRoomJoinhandler;
using Networking::RoomInfo;

/// A connected player in a menu with the Ludo lobby and its four seat cards.
class PrivateRoomLobby : public ServicesTest {
protected:
    void BeforeServicesStart() override {
        LoadTestScene(R"(import Pexaro.Foundation; import Pexaro.Online; Item { Item {
            DonotDestroy {}
            SocketHandler {}
        } })");
    }

    void SetUp() override {
        LogInAsGuest();
        ASSERT_TRUE(WaitUntil(GameManager::LoggedInToGameplayServer));
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(2, 2, EGameMode::Online, EGameName::Ludo));
        LoadTestScene(R"(import Pexaro.Foundation; import Pexaro.Online; import Pexaro.Screens; Item {
            Lobby {}
            Item { TweenPanelAnimator { id: entry } }
            Item {
                TweenPanelAnimator { id: lobby }
                Repeater { model: 4; Item { PrivateRoomInfoHolder {} } }
            }
            OnLineColorValidator { id: colors }
            PrivateRoomJoinhandler { friendsWindowAnimator: entry; roomLobbyAnimator: lobby; colorValidator: colors }
        })",
                      2);
        room = FindComponent<PrivateRoomJoinhandler>();
        Advance(0.1);
    }

    // Sets the own id before the event goes out, because the seats and the host's rights are
    // worked out from it. The 0.1 seconds at the end count towards the delay of the room code.
    static void Update(const QString& self, const QStringList& players, std::vector<EPlayerColor> colors,
                       EGameName game = EGameName::Ludo) {
        MultiplayerStatus::PlayerID = self;
        RoomInfo record;
        record.roomName = "664366";
        record.players = players;
        record.color = std::move(colors);
        record.gameName = game;
        emit FindComponent<Lobby>()->PrivateRoomUpdateEvent(record);
        Advance(0.1);
    }

    // Lists the player ids in card order, with an empty string for a free seat.
    static QStringList Cards() {
        QStringList shown;
        for (const PrivateRoomInfoHolder* card : FindComponents<PrivateRoomInfoHolder>())
            shown.append(card->ProfileId());
        return shown;
    }

    // Qt returns an invalid value for an unknown property, which reads as false, so a misspelt
    // name would satisfy an EXPECT_FALSE.
    bool Property(const char* name) const { return room->property(name).toBool(); }

    PrivateRoomJoinhandler* room = nullptr;
};

constexpr auto None = EPlayerColor::Unselected;

TEST_F(PrivateRoomLobby, TheSeatsTurnSoThatEachPlayerSeesTheRoomFromTheirOwnPlace) {
    // The own index is 1, and each player moves that many cards on, wrapping at the number of
    // players: 30 goes from card 0 to 1, 31 from 1 to 2, and 32 from 2 round to 0. For the host
    // the index is 0 and nothing moves.
    Update("31", {"30", "31", "32"}, {});
    EXPECT_EQ(Cards(), QStringList({"32", "30", "31", ""}));
    EXPECT_EQ(MultiplayerStatus::PlayerIndex, 1);
    EXPECT_EQ(room->property("roomCode").toString(), "") << "The code shows a fifth of a second after the room";
    // Update has already used 0.1 seconds, so this makes 0.21 and passes the delay of 0.2.
    Advance(0.11);
    EXPECT_EQ(room->property("roomCode").toString(), "664 366 ");

    Update("31", {"30", "31"}, {});
    EXPECT_EQ(Cards(), QStringList({"31", "30", "", ""}));
    Update("30", {"30", "31", "32", "33"}, {});
    EXPECT_EQ(Cards(), QStringList({"30", "31", "32", "33"}));
    // All four seats are taken, so there is no room for another guest.
    EXPECT_FALSE(Property("canInvite"));
    EXPECT_EQ(room->property("roomCode").toString(), "664 366 ");

    // A room of the other game is not this lobby's.
    Update("30", {"30"}, {}, EGameName::SnakeClassic);
    EXPECT_EQ(Cards(), QStringList({"30", "31", "32", "33"}));
}

TEST_F(PrivateRoomLobby, OnlyAHostWithAFriendAndEveryColourChosenMayStart) {
    struct Case {
        QString self;
        QStringList players;
        std::vector<EPlayerColor> colors;
        bool canStart;
    };
    using enum EPlayerColor;
    // In order: a host alone, a friend without a colour, fewer colours than players, a guest, and
    // then two rooms that may start. The last has four colours for three players, so surplus
    // colours do no harm.
    const std::vector<Case> cases{
        {"30", {"30"}, {Red}, false},
        {"30", {"30", "31"}, {Red, None}, false},
        {"30", {"30", "31"}, {Red}, false},
        {"31", {"30", "31"}, {Red, Blue}, false},
        {"30", {"30", "31"}, {Red, Blue}, true},
        {"30", {"30", "31", "32"}, {Green, Blue, Yellow, Red}, true},
    };
    for (const Case& c : cases) {
        Update(c.self, c.players, c.colors);
        EXPECT_EQ(Property("canStart"), c.canStart) << c.self.toStdString() << " of " << c.players.size();
    }

    // A guest cannot start the room, even by the start call itself.
    Update("31", {"30", "31"}, {Red, Blue});
    EXPECT_EQ(room->property("waitingKey").toString(), "Waiting for host to begin");
    // Calls the start directly instead of through a button, so the handler itself has to refuse.
    // The half second lets a wrongly sent message reach the server.
    room->ProceedToRoom();
    Advance(0.5);
    EXPECT_TRUE(server.Received({{"event", "on_start_private_game"}}).isEmpty());
}

} // namespace

// Only full groups get a blank: "12" stays as it is, while "123" ends with one. The function is
// named with its namespace because the test fixture above is also called PrivateRoomLobby.
TEST(RoomCodes, ShowInGroupsOfThreeEachFollowedByABlank) {
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"12", "12"}, {"123", "123 "}, {"664366", "664 366 "}, {"12345678", "123 456 78"}};
    for (const auto& [code, shown] : cases)
        EXPECT_EQ(Networking::PrivateRoomLobby::FormatRoomName(code), shown) << code.toStdString();
    // A million digits hold 333,333 full groups and one digit over, which adds 333,333 blanks.
    EXPECT_EQ(Networking::PrivateRoomLobby::FormatRoomName(QString(1'000'000, '7')).size(), 1'333'333);
}
