/*
 * These tests play both ends of the room's emoji and chat: the player's taps go out through a
 * socket to the test server, and messages come in either from that server or as signals emitted on
 * SocketHandler. The fixture first loads the long-lived holders, then logs in, sets up the match
 * and loads the board scene that reads it. Results are read from the popups, bubbles, chat lines
 * and the events the server received. The last test needs neither login nor match and builds the
 * chat layer alone.
 */
#include "board/TestMatch.h"
#include "foundation/hubs/GameManager.h"
#include "online/MultiplayerStatus.h"
#include "online/socket/SocketHandler.h"
#include "screens/chat/ChatManager.h"
#include "screens/emoji/AEmoji.h"
#include "support/ServicesTest.h"

#include <QJsonDocument>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A logged-in player on a connected socket, seated at a Ludo board opposite the player "77".
class EmojiAndChat : public ServicesTest {
protected:
    // This scene is loaded apart from the board because SocketHandler has to be there before the
    // login, and is still used after SetUp has loaded the next scene.
    void BeforeServicesStart() override {
        LoadTestScene(R"(import Pexaro.Foundation; import Pexaro.Online; import Pexaro.Board; Item { Item {
            SocketHandler {}
            PawnManager { defaultPawn: PawnItem { objectName: "chess.pawn" } }
            BoardManager { defaultTileDataHolder: BoardItem { objectName: "default.board" } }
        } })");
    }

    void SetUp() override {
        LogInAsGuest();
        // The login alone is not enough: the gameplay socket connects afterwards, and what is sent
        // before that would not go out.
        ASSERT_TRUE(WaitUntil(GameManager::LoggedInToGameplayServer));

        // Turns and rules for Ludo are replaced before the board scene is built, so the match does
        // not run on by itself while emoji and chat are checked.
        TurnHandlerProvider::Variants::Register<ManualTurns>(ERuleSet::Ludo);
        MoveValidatorProvider::Variants::Register<RecordingRules>(ERuleSet::Ludo);
        const auto match = std::make_shared<PlayerData>(4, 2, EGameMode::Local, EGameName::Ludo);
        // The id is that of the account just created, so own messages belong to the first seat and
        // those of "77" to the second.
        match->playerInfos[0].playerId = server.NewestAccountId();
        match->playerInfos[1].playerId = "77";
        PlayerDataHandler::SetPlayerData(match);
        LoadTestScene(R"(import Pexaro.Board; import Pexaro.Screens; Item {
            MatchCore {}
            WorldCamera { anchors.fill: parent; viewWidth: 15.8; center: Qt.vector3d(0, -0.6, 0); LudoBoardView {} }
            LudoPawnArranger {}
            Component { id: seatTemplate; LudoSeat { seat: LudoPlayer {} } }
            PlayerProvider { humanAPlayerTemplate: seatTemplate; botTemplate: seatTemplate }
            EmojiLayer { button.x: 154; button.y: 1784 }
            Item { id: panel; TextInput { id: field; objectName: "field" } }
            ChatManager { objectName: "chat"; chatPanel: panel; chatField: field; chatBubbleTemplate: Component { ChatBubble {} } }
            GameMaster {}
        })",
                      4);
        Advance(3.5);
    }

    static void Send(const QString& emoji) {
        // The button toggles the panel, so this helper expects it closed. While sending is
        // blocked, the panel stays open after the second tap.
        Tap("emojiButton");
        Advance(0.6);
        Tap("emoji_" + emoji);
        Advance(0.4);
    }

    static void Receive(const EmojiServerData& emoji) {
        // The signal is emitted directly, so no server is involved and the result can be read
        // after a fixed time.
        emit SocketHandler::GetInstance()->emojiReceivedEvent(emoji);
        Advance(0.4);
    }

    static QStringList Popups() {
        QStringList faces;
        for (const AEmoji* popup : FindComponents<AEmoji>())
            faces.append(popup->Item()->objectName().section('_', -1));
        return faces;
    }

    /// The speech bubbles at the seats, as "name: text".
    static QStringList Bubbles(const ChatManager& chat) {
        QStringList said;
        for (const QQuickItem* child : chat.Item()->childItems()) {
            if (child->objectName().startsWith("chatBubble_"))
                said.append(child->objectName() + ": " + child->property("text").toString());
        }
        return said;
    }

    QJsonArray Sent(const QString& event, qsizetype atLeast) {
        const QJsonObject filter{{"event", event}};
        // Waits until at least the given number of events has arrived, then returns all of them,
        // so that a caller comparing the size also notices extra ones. If they do not come in
        // time, the test is marked as failed but goes on with what there is.
        EXPECT_TRUE(WaitUntil([&] { return server.Received(filter).size() >= atLeast; }));
        return server.Received(filter);
    }
};

TEST_F(EmojiAndChat, AnEmojiIsSentAndShownAndItsButtonCoolsDown) {
    Send("wink");
    EXPECT_THAT(Popups(), ElementsAre("wink"));
    EXPECT_FALSE(GameManager::emojiPanelOpened);

    // Too soon after the first, this wink is not sent and the panel stays open. Another emoji does
    // go out from the same panel and takes the place of the wink, so the server has two events,
    // not three.
    Send("wink");
    EXPECT_TRUE(GameManager::emojiPanelOpened);
    Tap("emoji_cry");
    Advance(0.4);
    EXPECT_THAT(Popups(), ElementsAre("cry"));
    EXPECT_EQ(Sent("emoji", 2).size(), 2);

    // By now the popup has run out and the button has cooled down, so the same emoji works again.
    Advance(2.5);
    EXPECT_THAT(Popups(), IsEmpty());
    Send("wink");
    EXPECT_THAT(Popups(), ElementsAre("wink"));
}

TEST_F(EmojiAndChat, OnlyKnownEmojiOfSeatedPlayersAreShownAndOnlyUntilTheGameEnds) {
    // Each of these four has one thing wrong: a player who is not seated, an empty player, an
    // unknown emoji and an unknown set. Seated are the own account and "77".
    Receive({"faces", "love", "999"});
    Receive({"faces", "love", ""});
    Receive({"faces", "unknown", "77"});
    Receive({"unknown", "love", "77"});
    EXPECT_THAT(Popups(), IsEmpty());

    Send("cool");
    // The panel is opened before the other player's emoji arrives, to show that an incoming one
    // does not close it.
    Tap("emojiButton");
    Receive({"faces", "love", "77"});
    EXPECT_THAT(Popups(), UnorderedElementsAre("cool", "love"));
    EXPECT_TRUE(GameManager::emojiPanelOpened);

    // The end of the game removes the popups still on show, closes the panel and keeps later emoji
    // out.
    GameManager::CompleteGame();
    Receive({"faces", "wow", "77"});
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(GameManager::emojiPanelOpened);
}

TEST_F(EmojiAndChat, AChatLineIsSentAndClearedButNotShown) {
    auto* chat = Named<ChatManager>("chat");
    // The field is still empty, so this call must send nothing. The count of one below would
    // otherwise be two.
    chat->SendChatMessage();
    Named("field")->setProperty("text", "good game");
    chat->SendChatMessage();

    const QJsonArray sent = Sent("message", 1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(QJsonDocument(sent).toJson().contains("good game"));
    EXPECT_EQ(Named("field")->property("text").toString(), "");
    EXPECT_THAT(chat->property("lines").toStringList(), IsEmpty());

    server.Control("drop", {{"socket", "gameplay"}});
    // Without the wait, the line could still leave on a socket that has not yet noticed the drop.
    ASSERT_TRUE(WaitUntil([] { return !GameManager::LoggedInToGameplayServer(); }));
    Named("field")->setProperty("text", "are you there");
    chat->SendChatMessage();
    EXPECT_EQ(Named("field")->property("text").toString(), "are you there") << "An unsent line is kept";
}

TEST_F(EmojiAndChat, ALinePassedOnByTheServerShowsInTheHistoryAndAtTheSpeakersSeat) {
    // The room lists the own account at index 0 and "77" at index 1, and the bubble expected below
    // is the one named for seat 1.
    MultiplayerStatus::SetCurrentRoomInfo(
        std::make_shared<RoomInfo>(RoomInfo{.roomName = "5", .roomPlayers = {server.NewestAccountId(), "77"}}));
    MultiplayerStatus::PlayerIndex = 0;
    const auto push = [this](const QString& data, EServerMessageAction action = EServerMessageAction::Chat) {
        // The line is wrapped twice: the chat data is JSON text inside the envelope, which is JSON
        // itself. It takes the real way in, from the server through the socket.
        const MessageData envelope{action, "77", data, EEmitType::Room};
        server.Control("push", {{"socket", "gameplay"}, {"event", "message"}, {"data", Json::Write(envelope)}});
    };
    // An unreadable line and one of another kind go first. The three arrive in order on one
    // socket, so once the good line is listed, the others have been dealt with and left nothing.
    push("{");
    push(Json::Write(ChatData{"Bo", 1, "an emoji"}), EServerMessageAction::Emoji);
    push(Json::Write(ChatData{"Bo", 1, "good luck"}));
    auto* chat = Named<ChatManager>("chat");
    ASSERT_TRUE(WaitUntil([&] { return !chat->property("lines").toStringList().isEmpty(); }));
    Advance(0.1);
    EXPECT_THAT(chat->property("lines").toStringList(), ElementsAre("Bo : good luck"));
    EXPECT_THAT(Bubbles(*chat), ElementsAre("chatBubble_1: good luck"));

    // A bubble lasts about three seconds, while its line stays in the history.
    Advance(3.1);
    EXPECT_THAT(Bubbles(*chat), IsEmpty());
    chat->ToggleChatPanel(); // With the history in view, no bubble is wanted.
    push(Json::Write(ChatData{"Bo", 1, "again"}));
    ASSERT_TRUE(WaitUntil([&] { return chat->property("lines").toStringList().size() == 2; }));
    Advance(0.1);
    EXPECT_THAT(Bubbles(*chat), IsEmpty());
}

TEST_F(EmojiAndChat, AHistoryAddsOnlyTheReadableLinesThatAreNew) {
    const ChatData first{"Asha", 9, "hi"};
    emit SocketHandler::GetInstance()->chatReceivedEvent(first);
    // Of three entries one is already known and one cannot be read, so just Bo's line is added and
    // Asha's is not repeated.
    emit SocketHandler::GetInstance()->chatHistoryReceivedEvent(
        {{Json::Write(first), "{", Json::Write(ChatData{"Bo", 0, "yo"})}});
    EXPECT_THAT(NamedObject("chat")->property("lines").toStringList(), ElementsAre("Asha : hi", "Bo : yo"));
}

} // namespace

// The chat of a room joins at once but builds its panel only when the player first opens it, with what was said
// before then, and with a field that takes only what a name may hold.
TEST(ChatLayer, ThePanelIsBuiltWhenFirstOpenedAndShowsTheLinesThatCameBefore) {
    QQuickItem* root = LoadTestScene(R"(import Pexaro.Foundation; import Pexaro.Online; import Pexaro.Screens; Item {
        Item { SocketHandler {} }
        ChatLayer {}
    })");
    Advance(1);
    // A second after loading, the field still does not exist: it is built on demand, not merely
    // hidden.
    EXPECT_EQ(root->findChild<QObject*>("chatField"), nullptr);
    emit SocketHandler::GetInstance()->chatReceivedEvent({"Bo", 1, "good luck"});
    Advance(0.5);

    Tap("chatButton");
    Advance(0.5);
    EXPECT_EQ(Screen::TextOf(Named("chatLine_0")), "Bo : good luck");
    const QQuickItem* field = Named("chatField");
    // The manager was there before its panel, so it has to be given the field once that is built;
    // otherwise it would have nothing to read a line from.
    EXPECT_EQ(FindComponent<ChatManager>()->ChatField(), field);
    EXPECT_NE(field->property("validator").value<QObject*>(), nullptr);
}
