/*
 * Drives the account deletion panel by taps and typing against the local server. It covers a
 * deletion that fails, one that succeeds, and one whose answer leaves the outcome open. Each test
 * starts as a logged-in guest with the panel open, types the phrase, confirms, and then compares
 * what is left on the phone with what the server knows.
 */
#include "platform/storage/Preferences.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"

using namespace KelvoPlugins;

namespace {

class Deletion : public ServicesTest {
protected:
    Deletion() {
        LogInAsGuest();
        LoadTestScene(R"(import Pexaro.Screens; Item { DeleteAccountPanel { objectName: "panel" } })");
        QMetaObject::invokeMethod(Named("panel"), "open");
        Advance(1);
    }

    static void Type(const QString& text) {
        Tap("deletionPhrase");
        // Selecting everything first makes the new text replace whatever an earlier call typed.
        Screen::PressKey("Ctrl+A");
        Screen::Type(text);
    }

    static void ConfirmAndExpect(const QString& outcome) {
        Tap("deletionConfirm");
        // The fatal assertion leaves only this helper, so the calling test goes on after a failure
        // here.
        ASSERT_TRUE(AdvanceUntil([&] { return Screen::Find(outcome) != nullptr; }));
        Advance(1);
    }
};

} // namespace

TEST_F(Deletion, NeedsThePhraseAndAClearYesFromTheServer) {
    // The full stop alone keeps the button disabled, whereas lower case and surrounding spaces are
    // accepted below.
    Type("DELETE MY DATA.");
    EXPECT_FALSE(Screen::IsEnabled(Named("deletionConfirm")));

    Type(" delete my data ");
    // Even status 200 does not count as a yes when the body is not the expected one; here it is
    // the text "True". An empty answer and an error status fail in the same way.
    for (QJsonObject fault : {QJsonObject{{"how", "status"}, {"status", 200}, {"body", "True"}},
                              QJsonObject{{"how", "empty"}}, QJsonObject{{"how", "status"}}}) {
        fault["route"] = "/api/account/delete";
        server.Control("fail", fault);
        ConfirmAndExpect("deletionFailed");
        Tap("deletionFailed");
        Advance(1);
    }
    EXPECT_EQ(RequestsTo("/api/account/delete"), 3);

    SetNetwork(false);
    ConfirmAndExpect("deletionFailed");
    // The login data stays as long as no deletion has been confirmed.
    EXPECT_TRUE(Preferences::HasKey("lastLoginData"));
}

TEST_F(Deletion, LeavesNothingBehindEvenIfTheLastButtonIsNeverPressed) {
    Preferences::SetInt("unrelated", 1);
    Type("DELETE MY DATA");
    ConfirmAndExpect("deletionDone");
    // The wipe takes all preferences, and it has happened by the time the final message shows,
    // before its button is pressed.
    EXPECT_FALSE(Preferences::HasKey("unrelated"));

    // The network's return and a new start of the services are both moments when a login could be
    // repeated. Neither may bring the old account back or create a new guest.
    SetNetwork(false);
    SetNetwork(true);
    StartServices();
    Settle();
    EXPECT_EQ(Profile::GetMyProfileData(), nullptr);
    EXPECT_FALSE(Login::IsPreviouslyLoggedIn());
    EXPECT_EQ(server.NewestAccountId(), "");
}

TEST_F(Deletion, ARefusalIsFinalWhileAnAnswerThatLeavesItOpenIsChecked) {
    const QString id = Profile::GetMyProfileData()->id;
    Type("DELETE MY DATA");
    // A refused token may mean that the account has gone already, so that is asked until the account shows.
    for (const int status : {401, 403, 500}) {
        SCOPED_TRACE(status);
        server.Control("fail", {{"route", "/api/account/delete"}, {"how", "status"}, {"status", status}});
        ConfirmAndExpect("deletionFailed");
        // Only 401 leaves the deletion open. 403 and 500 are taken as a refusal at once.
        EXPECT_EQ(Login::IsDeletionUnanswered(), status == 401);
        if (status == 401) {
            EXPECT_TRUE(AdvanceUntil([] { return !Login::IsDeletionUnanswered(); }, 60));
        }
        Tap("deletionFailed");
    }
    // Refused, the account stays on the phone when its tokens are then withdrawn, as a second login elsewhere does.
    server.Control("tokens", {{"revoke", "all"}});
    // Gives the phone time to run into the withdrawn tokens, which must not be mistaken for a
    // completed deletion.
    Advance(40);
    EXPECT_EQ(Screen::Find("deletionDone"), nullptr);
    EXPECT_TRUE(Preferences::HasKey("lastLoginData"));
    StartServices();
    EXPECT_TRUE(AdvanceUntil(Login::IsAuthenticated, 30));
    EXPECT_EQ(Profile::GetMyProfileData()->id, id);
    EXPECT_EQ(server.NewestAccountId(), id);
    // One request for each status: settling the open question after 401 did not send the deletion
    // again.
    EXPECT_EQ(RequestsTo("/api/account/delete"), 3);
}
