/*
 * Tests room invitations in both directions: one the player sends, which may have to wait for a
 * room, and ones that arrive and open a dialog. The fixture loads the socket, profile and invite
 * objects first, logs in as a guest, and only then loads a menu with the lobby and the dialog.
 * Outgoing messages are read back from the test server through Sent, while incoming ones are
 * emitted on SocketHandler by the tests themselves. Time moves through Advance, so the expected
 * timer texts also depend on the delays inside the helpers.
 */
#include "engine/view/RichText.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "online/MultiplayerStatus.h"
#include "online/invites/FriendInviteSystem.h"
#include "online/rooms/GamePlayServerLoginSystem.h"
#include "online/socket/SocketHandler.h"
#include "screens/invites/InviteDialogueOpener.h"
#include "services/profile/Profile.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"

#include <QAbstractTextDocumentLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

using Networking::RoomInviteData;

/// A logged-in player in a menu with a lobby, the invite system and the invitation dialog.
class Invitations : public ServicesTest {
protected:
    void BeforeServicesStart() override {
        LoadTestScene(R"(import Pexaro.Foundation; import Pexaro.Online; Item { Item {
            SocketHandler {}
            ProfileInfoHolder {}
            FriendInviteSystem {}
        } })");
    }

    // SocketHandler and FriendInviteSystem are declared only in the earlier scene but are used
    // after this second load, so they have to outlive it. The match data is set before Lobby is
    // created.
    void SetUp() override {
        LogInAsGuest();
        ASSERT_TRUE(WaitUntil(GameManager::LoggedInToGameplayServer));
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(2, 2, EGameMode::Online, EGameName::Ludo));
        LoadTestScene(R"(import Pexaro.Foundation; import Pexaro.Online; import Pexaro.Screens; Item {
            Lobby {}
            Item {
                id: dialog
                TweenPanelAnimator { id: animator; isPopup: true; animationTime: 0.2; animationType: TweenPanelAnimator.Popup }
                InviteDialogueOpener { inviteDialogue: animator }
            }
        })",
                      2);
        invites = FriendInviteSystem::Instance();
        opener = FindComponent<NewSystem::InviteSystem::InviteDialogueOpener>();
    }

    // Waits for at least count messages, then lets half a second more pass and reads the record
    // again. A surplus message thus ends up in the result, and a caller can check for an exact
    // number. A timeout is only an EXPECT failure, so the method still returns what has come,
    // possibly nothing.
    QJsonArray Sent(const QString& event, qsizetype count) {
        const QJsonObject filter{{"event", event}};
        EXPECT_TRUE(WaitUntil([&] { return server.Received(filter).size() >= count; }));
        Advance(0.5);
        return server.Received(filter);
    }

    static void Receive(const QString& sender, const QString& room) {
        emit SocketHandler::GetInstance()->OnInviteEvent({"1", sender, room, "Rosalind", EGameName::Ludo});
        Advance(0.1);
    }

    FriendInviteSystem* invites = nullptr;
    NewSystem::InviteSystem::InviteDialogueOpener* opener = nullptr;
};

TEST_F(Invitations, AFriendInvitedBeforeTheRoomExistsGoesWithItsFirstUpdateOnly) {
    GameManager::OpenWindowType = EWindowType::ClassicWindow;
    int requests = 0;
    // The request is only counted here. The test creates the room itself further down, which keeps
    // the time without a room under its control.
    QObject::connect(invites, &FriendInviteSystem::ClassicPrivateRoomCreateRequestEvent, invites, [&] { ++requests; });
    invites->InviteFriendToPrivateRoom("100077");
    EXPECT_EQ(requests, 1);

    GamePlayServerLoginSystem::CreatePrivateRoom(EGameName::Ludo);
    const QJsonArray sent = Sent("invite", 1);
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject invite = sent[0]["data"].toObject();
    EXPECT_EQ(invite["receiver"], "100077");
    EXPECT_EQ(invite["roomName"], MultiplayerStatus::CurrentRoomInfo()->roomName);
    EXPECT_EQ(invite["gameName"], int(EGameName::Ludo));
    EXPECT_TRUE(invites->WaitingInviteId().isEmpty());

    // In the room, the next one goes at once; further room updates send nothing more.
    invites->InviteFriendToPrivateRoom("100078");
    // Choosing a colour brings another room update. An invitation that was still waiting after
    // being sent would go out again with it and make the record longer than two.
    SocketHandler::GetInstance()->SendSelectedColor({0, EPlayerColor::Blue});
    EXPECT_EQ(Sent("invite", 2).size(), 2);
}

TEST_F(Invitations, AWaitingInvitationIsForgottenWhenItsRoomIsLeftOrNeverComes) {
    GameManager::OpenWindowType = EWindowType::None;
    invites->InviteFriendToPrivateRoom("100077");
    EXPECT_EQ(invites->WaitingInviteId(), "100077");
    SocketHandler::GetInstance()->LeaveRoom();
    EXPECT_TRUE(invites->WaitingInviteId().isEmpty());

    invites->InviteFriendToPrivateRoom("100077");
    invites->ForgetWaitingInvite();
    GamePlayServerLoginSystem::CreatePrivateRoom(EGameName::Ludo);
    ASSERT_TRUE(WaitUntil([] { return MultiplayerStatus::CurrentRoomInfo() != nullptr; }));
    // Gives a late invitation time to reach the server; an empty record right after the room
    // appears would prove little.
    Advance(1);
    EXPECT_TRUE(server.Received({{"event", "invite"}}).isEmpty());
}

TEST_F(Invitations, InvitationsAreShownOneAtATimeAndEachClosesAfterTenSeconds) {
    Receive("id_100050", "111");
    Receive("100051", "222");
    EXPECT_TRUE(opener->IsShowing());
    EXPECT_EQ(opener->InvitesWaiting(), 1);
    // The eight-letter name is cut to five letters and three dots. U+200E sets the sentence left
    // to right, and U+2068 with U+2069 isolates the name, so that its own direction cannot reorder
    // the words around it.
    EXPECT_EQ(opener->property("informationText").toString(),
              QStringLiteral("\u200e\u2068Rosal...\u2069 has invited you to <br>Ludo Room"));
    // The two Receive calls have used 0.2 seconds, so 9.8 of the 10 remain and the text shows 9,
    // the fraction cut off. Four seconds later 5.8 remain, shown as 5.
    EXPECT_EQ(opener->TimerText(), "<size=60>9s");
    Advance(4);
    EXPECT_EQ(opener->TimerText(), "<size=60>5s");

    // After 10.7 seconds in all, the first invitation has closed by itself and the second has
    // taken its place: nothing waits any more, yet the dialog still shows.
    Advance(6.5);
    EXPECT_EQ(opener->InvitesWaiting(), 0);
    EXPECT_TRUE(opener->IsShowing());

    // The refusal carries the own name and goes back to the one who invited.
    opener->Cancel();
    const QJsonArray refusals = Sent("reject_invite", 1);
    const QJsonObject refusal = refusals[0].toObject()["data"].toObject();
    EXPECT_EQ(refusal["sender"], "100051");
    EXPECT_EQ(refusal["senderName"], KelvoPlugins::Profile::GetMyProfileData()->name);
    EXPECT_FALSE(opener->IsShowing());
}

TEST_F(Invitations, ANameIsShownLetterForLetter) {
    emit SocketHandler::GetInstance()->OnInviteEvent({"1", "12ab", "111", "<b>x", EGameName::SnakeAdventure});
    Advance(0.5);
    EXPECT_EQ(opener->property("informationText").toString(),
              LocalizationManager::InLanguageDirection(
                  LocalizationManager::IsolateName(RichText::Literal(QStringLiteral("<b>x"))) +
                  " has invited you to <br>Adventure Room"));
    // The sender id "12ab" is not a plain number, and no picture address is made from it.
    EXPECT_TRUE(opener->property("senderImage").toUrl().isEmpty());
}

TEST_F(Invitations, AnInvitationFromARightToLeftNameStillReadsFromTheNameToTheRoom) {
    const QString name = QStringLiteral("\u0645\u062d\u0645\u062f \u0639\u0644\u064a");
    emit SocketHandler::GetInstance()->OnInviteEvent({"1", "100051", "111", name, EGameName::Ludo});
    Advance(0.1);
    // Laid out as the dialog's rich-text label lays it out.
    QTextDocument document;
    document.setHtml(RichText::ToHtml(opener->property("informationText").toString(), 40, {}));
    document.setTextWidth(4000);
    // Asking for the size makes the document do its layout, which lineAt and cursorToX below rely
    // on.
    document.documentLayout()->documentSize();
    const QTextBlock block = document.firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    const qsizetype invited = block.text().indexOf("has invited");
    // Long names are shortened in the dialog, so only the first four letters are looked for.
    const qsizetype shownName = block.text().indexOf(name.left(4));
    ASSERT_GE(shownName, 0);
    EXPECT_GT(line.cursorToX(invited), line.cursorToX(shownName + 2)) << "the sentence runs from right to left";
    EXPECT_LT(line.cursorToX(invited), line.cursorToX(block.text().indexOf(" to")));
}

TEST_F(Invitations, AClientThatGoesLeavesThePlayerNeitherConnectedNorInARoom) {
    GamePlayServerLoginSystem::CreatePrivateRoom(EGameName::Ludo);
    ASSERT_TRUE(WaitUntil(MultiplayerStatus::IsInRoom));
    // The connection and room state is read through static functions that remain when the socket
    // object is gone, so its destruction has to reset them.
    DestroyImmediately(SocketHandler::GetInstance());
    EXPECT_FALSE(GameManager::LoggedInToGameplayServer());
    EXPECT_FALSE(MultiplayerStatus::IsInRoom());
    EXPECT_FALSE(MultiplayerStatus::ServerConstant().has_value());
}

} // namespace
