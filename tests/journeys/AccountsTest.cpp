/*
 * Runs the app against a local server and follows whole journeys through an account: logging in,
 * linking, changing the profile, updating and deleting. The tests drive the phone by control names
 * and wait for what the screen shows, then ask the server which accounts and requests it has.
 * server.Control also makes chosen routes fail, answer late or not at all, so that the phone and
 * the server disagree for a while. Kills and restarts check what the phone has stored and how it
 * settles such a disagreement.
 */
#include "journeys/Steps.h"
#include "support/LocalServer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>

namespace {

// Each test gets a new server and a new phone. The helpers hold the steps that several journeys
// share.
class Accounts : public testing::Test {
protected:
    void TapAll(const QStringList& controls) {
        for (const QString& control : controls)
            phone.Tap(control);
    }

    /// Waits until the profile offers exactly these of the link buttons.
    void UntilOffered(const QStringList& expected) {
        // The full list is thinned out to the buttons on the screen and then compared as a list,
        // so the expected names must be given in the order used here. Waiting for the loading
        // panel to go keeps a state that is still changing from passing.
        phone.UntilTrue("the profile offers " + expected.join(", "), [&](const ScreenContents& screen) {
            QStringList offered{"linkFacebook", "syncFacebook", "unlinkFacebook", "linkGoogle", "unlinkGoogle"};
            offered.removeIf([&](const QString& name) { return !screen.Has(name); });
            return offered == expected && !screen.Has("loadingPanel");
        });
    }

    void RestartIntoMenu() {
        phone.Restart();
        phone.UntilTrue("the menu is reached", [](const ScreenContents& screen) {
            // This check runs at each look while the app starts, so login buttons that show even
            // for a moment on the way to the menu fail the test.
            EXPECT_FALSE(screen.Has("guestLogin"));
            return screen.scene == 2;
        });
        ReachMenu(phone);
    }

    /// Logs in a new guest and asks to delete the account, up to the last tap; returns the account's id. A late
    /// deletion is noticed on the true clock.
    QString TypeTheDeletionPhrase() {
        // Set before the restart, so that the app runs at true speed from its start.
        phone.Options().speed = 1;
        phone.Restart();
        LogInAsGuest(phone);
        TapAll({"settingsButton", "accountSettings", "deleteAccount"});
        phone.UntilReady("deletionPhrase");
        phone.Fill("deletionPhrase", "DELETE MY DATA");
        return server.NewestAccountId();
    }

    // Joins the contents of all files under the app's data folder into one block, to be searched
    // for an account id or a token. A file that can't be opened adds nothing.
    QByteArray StoredData() const {
        QByteArray content;
        for (QDirIterator files(phone.DataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
                content += file.readAll();
        }
        return content;
    }

    /// Whether the app keeps one of the server's valid refresh tokens as plain text. The server shows each token sent
    /// to it as "*" and gives out only hashes of the tokens it issued, so every stretch of 32 token characters (24
    /// random bytes in base64url) is hashed and looked up.
    bool StoresARefreshTokenInTheClear() const {
        QSet<QByteArray> issued;
        for (const QJsonValue& hash : server.Control("fingerprints", {{"kind", "refresh"}}).toArray())
            issued.insert(hash.toString().toLatin1());
        // With no hashes to compare, the search below would find nothing and the test would pass
        // without having checked anything.
        EXPECT_FALSE(issued.isEmpty()) << "The server knows of no refresh token";
        constexpr int tokenLength = 32;
        static const QRegularExpression tokenText(QString("[A-Za-z0-9_-]{%1,}").arg(tokenLength));
        // Latin-1 turns each byte into one character, so binary files can be searched as well.
        const QString stored = QString::fromLatin1(StoredData());
        for (const QRegularExpressionMatch& run : tokenText.globalMatch(stored)) {
            // A token may be stored right beside other characters of the same kind, so each start
            // within the run is tried. A run of 40 characters gives the starts 0 to 8, nine
            // candidates.
            for (qsizetype start = 0; start + tokenLength <= run.capturedLength(); ++start) {
                const QByteArray candidate = run.capturedView().mid(start, tokenLength).toLatin1();
                if (issued.contains(QCryptographicHash::hash(candidate, QCryptographicHash::Sha256).toHex()))
                    return true;
            }
        }
        return false;
    }

    // The server lists accounts with the newest last. With no account this gives an empty object,
    // whose fields read as empty strings.
    QJsonObject NewestAccount() const { return server.Control("accounts").toArray().last().toObject(); }

    // Must stay above the phone, which takes the server's address when it is constructed. Members
    // are destroyed in reverse, so the phone goes first.
    LocalServer server;
    Phone phone{{.server = server.Url()}};
};

} // namespace

TEST_F(Accounts, AGuestComesBackAsTheSamePlayerWithoutLoggingIn) {
    LogInAsGuest(phone);
    const QJsonObject account = NewestAccount();
    phone.UntilText("playerName", account["name"].toString());
    phone.UntilText("playerAvatar", account["avatar"].toString());

    // Clears the server's record, so that the requests checked below can come from the restart
    // alone.
    server.Control("forget-received");
    RestartIntoMenu();
    phone.UntilText("playerName", account["name"].toString());
    EXPECT_TRUE(server.Received({{"path", "/api/login/guest"}}).isEmpty());
    const QJsonArray exchanges = server.Received({{"path", "/api/login/refresh"}});
    // The restart must have used the refresh token; without an exchange, the missing guest login
    // would prove little.
    ASSERT_FALSE(exchanges.isEmpty());
    EXPECT_FALSE(StoresARefreshTokenInTheClear());

    // With the server gone, the name can come from nowhere but the phone's own data.
    server.Stop();
    RestartIntoMenu();
    phone.UntilText("playerName", account["name"].toString());
}

TEST_F(Accounts, AnOfflineGuestGetsARealAccountWhenTheNetworkReturns) {
    phone.Options().arguments = {"--offline"};
    phone.Restart();
    LogInAsGuest(phone);
    // A name for the time without a server. It gives way to the account's name once the network is
    // back and the account has been made.
    phone.UntilText("playerName", "guest");

    phone.SetNetwork(true);
    phone.UntilTrue("there is an account", [&](const ScreenContents&) { return !server.NewestAccountId().isEmpty(); });
    phone.UntilText("playerName", NewestAccount()["name"].toString());
}

TEST_F(Accounts, WithoutAServerTheGuestLoginFailsAndTheMenuOpensAllTheSame) {
    server.Stop();
    phone.Restart();
    phone.Tap("guestLogin");
    phone.UntilText("toast", "Login failed");
    ReachMenu(phone);
}

TEST_F(Accounts, ACancelledSignInReturnsToTheButtons) {
    TapAll({"facebookLogin", "testSignInClose"});
    phone.UntilText("toast", "Login failed");
    // The toast must not cover the buttons that the player needs next.
    EXPECT_THAT(ControlsUnderTheToast(phone.Look(), {"guestLogin", "facebookLogin", "googleLogin", "privacyLink"}),
                testing::IsEmpty());
    EXPECT_EQ(server.NewestAccountId(), "");

    TapAll({"googleLogin", "testAccountCarmen"});
    ReachMenu(phone);
    phone.UntilText("playerName", "Carmen Tester");
}

TEST_F(Accounts, ThePlayerChangesAvatarAndName) {
    LogInAsGuest(phone);
    const QString avatar = NewestAccount()["avatar"].toString();
    // The account may have been given either avatar, so the test picks whichever of the two
    // differs from it.
    const QString other = avatar == "avatar-7" ? "avatar-8" : "avatar-7";
    // Picks another avatar, closes the picker without saving and opens it again. The old avatar
    // must still be the picked one.
    TapAll({"profileButton", "changeAvatar", "pick_" + other, "avatarPickerClose", "changeAvatar"});
    phone.Until("picked_" + avatar);
    EXPECT_FALSE(phone.Has("picked_" + other)) << "a pick that was not saved is dropped";
    TapAll({"pick_" + other, "avatarSave"});
    phone.UntilText("profileAvatar", other);

    // The name holds a tag that is never closed. It has to appear as typed, not be taken for
    // markup.
    phone.Fill("profileName", "<b>Ada");
    phone.Command("key Return");
    phone.UntilText("playerName", "<b>Ada");

    server.Control("fail", {{"route", "/api/profile"}, {"how", "status"}});
    phone.Fill("profileName", "Refused");
    phone.Command("key Return");
    phone.UntilText("toast", "Could not change your name");
    // After the refusal the field goes back to the last name that was saved.
    EXPECT_EQ(phone.Text("profileName"), "<b>Ada");

    phone.Fill("profileName", "Grace");
    // No Return this time: closing the profile has to save the name as well.
    phone.Tap("profileClose");
    phone.UntilText("playerName", "Grace");
    EXPECT_EQ(NewestAccount()["name"].toString(), "Grace");
    EXPECT_EQ(NewestAccount()["avatar"].toString(), other);
}

TEST_F(Accounts, ANameChangeAnsweredTooLateShowsTheNewNameAndNoFailure) {
    // Requests are given up on in true time.
    phone.Options().speed = 1;
    phone.Restart();
    LogInAsGuest(phone);
    phone.Tap("profileButton");
    // The server keeps the request for 15 seconds, longer than the phone waits. The name is
    // changed all the same, and the phone has to find that out.
    server.Control("fail", {{"route", "/api/profile"}, {"how", "hold"}, {"ms", 15000}});
    phone.Fill("profileName", "Patience");
    phone.Command("key Return");
    const QStringList toasts = ToastsUntil(phone, "the new name shows", [](const ScreenContents& screen) {
        return screen.Text("playerName") == "Patience";
    });
    // The list must hold this one toast and no other, so a failure message at any time before the
    // name shows would break the test.
    EXPECT_THAT(toasts, testing::ElementsAre("Still checking with the server"));
    EXPECT_EQ(phone.Text("profileName"), "Patience");
    EXPECT_EQ(NewestAccount()["name"].toString(), "Patience");
}

TEST_F(Accounts, SocialLoginsAreLinkedSyncedUnlinkedAndUsedAfterALogout) {
    LogInAsGuest(phone);
    const QString id = server.NewestAccountId();
    phone.Tap("profileButton");
    UntilOffered({"linkFacebook", "linkGoogle"});
    TapAll({"linkFacebook", "testAccountAsha"});
    // With Facebook as the one linked login there is no button to unlink it. Both unlink buttons
    // appear when a second login is there, and go again once one of the two is removed.
    UntilOffered({"syncFacebook", "linkGoogle"});
    TapAll({"linkGoogle", "testAccountBikram"});
    UntilOffered({"syncFacebook", "unlinkFacebook", "linkGoogle", "unlinkGoogle"});
    phone.Tap("unlinkGoogle");
    UntilOffered({"syncFacebook", "linkGoogle"});

    // Linking kept the guest's name; syncing is what takes over the name of the Facebook profile.
    phone.Tap("syncFacebook");
    phone.UntilText("playerName", "Asha Tester");

    TapAll({"profileButton", "linkGoogle", "unlinkFacebook"});
    // Facebook can be linked again, and Google, now the last login, has no unlink button.
    UntilOffered({"linkFacebook"});

    // Logged out, the game neither keeps its gameplay socket nor opens another one.
    const auto gameplaySockets = [&] { return server.Control("sockets", {{"socket", "gameplay"}}).toArray().size(); };
    phone.UntilTrue("the gameplay socket is open", [&](const ScreenContents&) { return gameplaySockets() == 1; });
    phone.Tap("logout");
    phone.UntilTrue("the gameplay socket is closed", [&](const ScreenContents&) { return gameplaySockets() == 0; });
    // Long enough for an attempt to reconnect to show up, if the logout had left one running.
    phone.Wait(15);
    EXPECT_EQ(gameplaySockets(), 0);

    phone.Tap("googleLogin");
    ReachMenu(phone);
    phone.UntilText("playerName", "Asha Tester");
    // The Google login leads back to the account that began as a guest, although the name shown
    // was taken from Facebook.
    EXPECT_EQ(server.NewestAccountId(), id);
    phone.UntilTrue("the gameplay socket is open again", [&](const ScreenContents&) { return gameplaySockets() == 1; });
}

TEST_F(Accounts, APlayerSharesTheAppFromTheSettingsUnlessSignedInWithFacebook) {
    TapAll({"facebookLogin", "testAccountAsha"});
    ReachMenu(phone);
    phone.TapIfThere("dailyPanelClose");
    phone.Tap("settingsButton");
    phone.Until("settingsClose");
    EXPECT_FALSE(phone.Has("shareApp"));

    // The same phone changes from the Facebook login to a guest, so the share button has to follow
    // the current login.
    TapAll({"settingsClose", "profileButton", "logout", "guestLogin"});
    ReachMenu(phone);
    phone.TapIfThere("dailyPanelClose");
    TapAll({"settingsButton", "shareApp"});
    phone.UntilText("testShareText", "Play Ludo and Snakes & Ladders with me on Pexaro! " + server.Url() + "/play");
}

TEST_F(Accounts, ACancelledLinkEndsTheWaitAtOnce) {
    LogInAsGuest(phone);
    phone.Tap("profileButton");
    UntilOffered({"linkFacebook", "linkGoogle"});
    TapAll({"linkFacebook", "testSignInClose"});
    // The short limits are the point of this test: a cancelled sign-in must not sit out the time
    // allowed for an answer.
    phone.UntilGone("loadingPanel", 2);
    phone.UntilText("toast", "fb link failed", 2);
    UntilOffered({"linkFacebook", "linkGoogle"});
}

TEST_F(Accounts, ALinkAnsweredTooLateShowsTheLinkedStateAndNoFailure) {
    // Requests are given up on in true time.
    phone.Options().speed = 1;
    phone.Restart();
    LogInAsGuest(phone);
    phone.Tap("profileButton");
    UntilOffered({"linkFacebook", "linkGoogle"});
    // The link is held on the server for longer than the phone waits, and is then carried out.
    server.Control("fail", {{"route", "/api/account/link"}, {"how", "hold"}, {"ms", 15000}});
    TapAll({"linkFacebook", "testAccountAsha"});
    const QStringList toasts = ToastsUntil(phone, "the account shows linked", [](const ScreenContents& screen) {
        return screen.Has("syncFacebook") && !screen.Has("loadingPanel");
    });
    EXPECT_THAT(toasts, testing::ElementsAre("Still checking with the server"));
    UntilOffered({"syncFacebook", "linkGoogle"});
    // A failure reported after the linked state is shown would still be wrong, so the test looks
    // once more a little later.
    phone.Wait(3);
    EXPECT_NE(phone.Look().Text("toast"), "fb link failed");
}

TEST_F(Accounts, TheToastOfALinkThatTimesOutLeavesTheProfilesFiguresInSight) {
    LogInAsGuest(phone);
    server.Control("fail", {{"route", "/api/account/link"}, {"how", "hang"}});
    TapAll({"profileButton", "linkFacebook", "testAccountAsha"});
    phone.Until("toastCard", 60);
    // The failure is told twice, once by the login and once by the link, each at rest in its own place.
    const QStringList figures{"ownGamesPlayed", "ownGamesWon", "ownWinRatio", "linkFacebook", "linkGoogle"};
    // Twelve looks half a second apart cover 6 seconds, to catch both messages.
    for (int look = 0; look < 12; ++look) {
        phone.Wait(0.5);
        const ScreenContents screen = phone.Look();
        EXPECT_THAT(ControlsUnderTheToast(screen, figures), testing::IsEmpty()) << screen.Text("toast").toStdString();
    }
}

TEST_F(Accounts, LinkingALoginThatAnotherPlayerOwnsOffersToSwitch) {
    // This login creates the account on the server beforehand, so the same Facebook login is
    // already taken when the guest tries to link it.
    server.Post("/api/login/fb", {{"token", "test-fb-carmen"}});
    LogInAsGuest(phone);
    phone.UntilTrue("the gameplay server is reached",
                    [](const ScreenContents& screen) { return !screen.Has("connectButton"); });
    const QString guestPicture = phone.Text("playerAvatar");
    TapAll({"profileButton", "linkFacebook", "testAccountCarmen", "alertYes"});
    // The connection is replaced for the other account, and nothing claims that it was lost.
    QStringList seen;
    // The predicate runs at each look and collects what must not be seen, even in passing. The new
    // name beside the guest's picture would mean that the screen had changed over in two steps.
    phone.UntilTrue("the other account is shown", [&](const ScreenContents& screen) {
        if (screen.Has("connectButton") || screen.Text("toast") == "No internet connection")
            seen << "a lost connection";
        if (screen.Text("playerName") == "Carmen Tester" && screen.Text("playerAvatar") == guestPicture)
            seen << "the guest's picture beside the new name";
        return screen.Text("profileName") == "Carmen Tester";
    });
    // Watches for 2 more seconds, as a late notice about the replaced connection would come after
    // the switch.
    for (int look = 0; look < 10; ++look) {
        phone.Wait(0.2);
        if (phone.Has("connectButton") || phone.Look().Text("toast") == "No internet connection")
            seen << "a lost connection";
    }
    EXPECT_THAT(seen, testing::IsEmpty());
    UntilOffered({"syncFacebook", "linkGoogle"});
}

TEST_F(Accounts, TheQuestionWhetherToSwitchAccountsWaitsForTheAnswer) {
    server.Post("/api/login/google", {{"token", "test-google-carmen"}});
    LogInAsGuest(phone);
    phone.Tap("profileButton");
    const QString guest = phone.Text("profileName");
    TapAll({"linkGoogle", "testAccountCarmen"});
    phone.Until("alertCancel");
    // The question is left open for 12 seconds. No time limit may run out behind it and bring up a
    // failure or the loading panel.
    for (int second = 0; second < 12; ++second) {
        phone.Wait(1);
        EXPECT_FALSE(phone.Has("toast")) << phone.Text("toast").toStdString();
        EXPECT_FALSE(phone.Has("loadingPanel"));
    }
    phone.Tap("alertCancel");
    // Declining leaves the guest as it was: same name, no login linked.
    UntilOffered({"linkFacebook", "linkGoogle"});
    EXPECT_EQ(phone.Text("profileName"), guest);
}

TEST_F(Accounts, AnUpdateCanBePutOffUnlessItIsRequired) {
    LogInAsGuest(phone);
    // A current version ahead of the app's makes the update an offer. With hard_upgrade_at set as
    // well, there is no way to decline.
    server.Control("version", {{"current", 1000}});
    RestartIntoMenu();
    phone.UntilText("alertText", "A new version of the game is available , do you wish to update ?");
    phone.Tap("alertCancel");
    phone.UntilGone("alertText");

    server.Control("version", {{"hard_upgrade_at", 1000}});
    RestartIntoMenu();
    phone.UntilText("alertYes", "Update");
    EXPECT_FALSE(phone.Has("alertCancel"));
}

TEST_F(Accounts, AfterADeletionTheNextStartIsANewPlayer) {
    LogInAsGuest(phone);
    const QString id = server.NewestAccountId();
    TapAll({"settingsButton", "accountSettings", "deleteAccount"});
    phone.Fill("deletionPhrase", "DELETE MY DATA");
    phone.Tap("deletionConfirm");
    phone.Until("deletionDone");
    // The socket closes with the logout; that is no lost connection.
    for (int look = 0; look < 20; ++look) {
        phone.Wait(0.5);
        EXPECT_NE(phone.Look().Text("toast"), "No internet connection");
    }
    // With the app stopped, nothing more can be written while its files are read.
    phone.Kill();
    EXPECT_EQ(server.NewestAccountId(), "");
    EXPECT_FALSE(StoredData().contains(id.toUtf8()));

    phone.Start();
    LogInAsGuest(phone);
    // Being different is not enough: an empty id would pass that check without any account having
    // been made.
    EXPECT_THAT(server.NewestAccountId(), testing::AllOf(testing::Ne(""), testing::Ne(id)));
}

TEST_F(Accounts, AGuestLoginThatTheServerAnswersTooLateEndsWithTheServersAccount) {
    // The answer takes 15 seconds. The account exists on the server well before the phone hears of
    // it.
    server.Control("fail", {{"route", "/api/login/guest"}, {"how", "delay"}, {"ms", 15000}});
    phone.Tap("guestLogin");
    phone.UntilText("playerName", "Logging in");
    phone.UntilTrue("the server has made the account",
                    [&](const ScreenContents&) { return !server.NewestAccountId().isEmpty(); });
    phone.UntilText("playerName", NewestAccount()["name"].toString());
    phone.UntilTrue("the balances are known", [](const ScreenContents& screen) {
        // The dash stands in the field until the balance is known.
        return screen.Has("coinBalance") && screen.Text("coinBalance") != "–";
    });
    // One account in all: neither a retry nor a second login may have made another one.
    EXPECT_EQ(server.Control("accounts").toArray().size(), 1);
}

TEST_F(Accounts, ADeletionThatTheServerCarriesOutTooLateIsFinishedOnThePhone) {
    const QString id = TypeTheDeletionPhrase();
    EXPECT_FALSE(phone.Has("settingsClose")) << "one window at a time";
    server.Control("fail", {{"route", "/api/account/delete"}, {"how", "delay"}, {"ms", 8000}});
    phone.Tap("deletionConfirm");
    // The phone first reports a failure, since its answer is still on the way. It keeps asking,
    // and must report the deletion when the server has carried it out after 8 seconds.
    phone.Until("deletionFailed", 10);
    EXPECT_FALSE(phone.Has("deletionConfirm"));
    phone.Until("deletionDone", 30);
    EXPECT_EQ(server.NewestAccountId(), "");
    phone.Kill();
    EXPECT_FALSE(StoredData().contains(id.toUtf8()));
}

TEST_F(Accounts, ADeletionThatTheServerRefusesKeepsTheAccountWhenItsTokensAreWithdrawn) {
    const QString id = TypeTheDeletionPhrase();
    const QString name = NewestAccount()["name"].toString();
    server.Control("fail", {{"route", "/api/account/delete"}, {"how", "status"}});
    phone.Tap("deletionConfirm");
    phone.Until("deletionFailed", 10);
    // As a second login elsewhere would.
    server.Control("tokens", {{"revoke", "all"}});
    // A refused token doesn't prove that the account is gone, so the phone must not take it as the
    // end of the deletion.
    for (int look = 0; look < 10; ++look) {
        phone.Wait(1);
        EXPECT_FALSE(phone.Has("deletionDone"));
    }
    phone.Kill();
    EXPECT_TRUE(StoredData().contains(id.toUtf8()));
    // The old tokens are worthless by now, yet the player must return to the same account and not
    // to a new one.
    RestartIntoMenu();
    phone.UntilText("playerName", name);
    EXPECT_EQ(server.NewestAccountId(), id);
    EXPECT_EQ(server.Control("accounts").toArray().size(), 1);
}

TEST_F(Accounts, ADeletionCarriedOutWithoutAClearAnswerIsFinishedOnThePhone) {
    // Carried out twice, the second answer refuses the token of the erased account; cut, the answer is unreadable.
    for (const QString how : {"twice", "cut"}) {
        SCOPED_TRACE(how.toStdString());
        const QString id = TypeTheDeletionPhrase();
        server.Control("fail", {{"route", "/api/account/delete"}, {"how", how}});
        phone.Tap("deletionConfirm");
        phone.Until("deletionDone", 10);
        // Nothing that comes after makes the account again, or stores it.
        phone.Wait(2);
        EXPECT_EQ(server.NewestAccountId(), "");
        phone.Kill();
        EXPECT_FALSE(StoredData().contains(id.toUtf8()));
        // TypeTheDeletionPhrase begins with a restart, so the next round is given a running app.
        phone.Start();
    }
}

TEST_F(Accounts, AnUnlinkThatAKillCutOffIsSettledAtTheNextStart) {
    TapAll({"facebookLogin", "testAccountAsha"});
    ReachMenu(phone);
    TapAll({"profileButton", "linkGoogle", "testAccountBikram"});
    UntilOffered({"syncFacebook", "unlinkFacebook", "linkGoogle", "unlinkGoogle"});
    // The server takes the request but does not carry it out yet.
    server.Control("fail", {{"route", "/api/account/unlink/fb"}, {"how", "hold"}});
    phone.Tap("unlinkFacebook");
    phone.UntilTrue("the server holds the unlink",
                    [&](const ScreenContents&) { return !server.Control("held").toArray().isEmpty(); });
    phone.Kill();
    // The unlink goes through while the app is dead, so the phone has never seen its answer. It
    // still holds Facebook as a linked login and has to learn otherwise from the profile.
    server.Control("release");

    server.Control("forget-received");
    phone.Start();
    ReachMenu(phone);
    phone.UntilTrue("the profile is read", [&](const ScreenContents&) {
        return !server.Received({{"method", "GET"}, {"path", "/api/profile"}}).isEmpty();
    });
    // Gives the app time to store what the profile told it, before the next restart.
    phone.Wait(2);
    // Without a token to log in with, the next start logs in afresh: to the same account, not to a new, empty one.
    server.Control("tokens", {{"revoke", "all"}});
    RestartIntoMenu();
    phone.UntilText("playerName", "Asha Tester");
    EXPECT_EQ(server.Control("accounts").toArray().size(), 1);
    // A login with the unlinked Facebook would make a new account. The phone must go straight to
    // Google, and do so once.
    EXPECT_THAT(server.Received({{"path", "/api/login/fb"}}), testing::IsEmpty());
    EXPECT_THAT(server.Received({{"path", "/api/login/google"}}), testing::SizeIs(1));
}

TEST_F(Accounts, ADeletionThatAKillCutOffIsSettledAtTheNextStart) {
    // The server carries it out before the next start, after it, or never.
    for (const QString when : {"before", "after", "never"}) {
        SCOPED_TRACE(when.toStdString());
        const QString id = TypeTheDeletionPhrase();
        const QString name = NewestAccount()["name"].toString();
        // A held request can be released later, which "before" and "after" make use of. One that
        // hangs is left without an answer.
        server.Control("fail", {{"route", "/api/account/delete"}, {"how", when == "never" ? "hang" : "hold"}});
        phone.Tap("deletionConfirm");
        phone.UntilTrue("the server has the deletion", [&](const ScreenContents&) {
            return !server.Received({{"path", "/api/account/delete"}}).isEmpty();
        });
        phone.Kill();
        // Forgets the guest login made by TypeTheDeletionPhrase, so that the last check of the
        // round sees just what came after the kill.
        server.Control("forget-received");
        if (when == "before")
            server.Control("release");
        phone.Start();
        if (when == "never") {
            ReachMenu(phone);
            phone.UntilText("playerName", name);
            phone.Wait(5);
            EXPECT_FALSE(phone.Has("deletionDone"));
            EXPECT_EQ(server.NewestAccountId(), id);
            continue;
        }
        if (when == "after") {
            // The server still has the account, so the player is let in; the release then carries
            // the deletion out while the app is running.
            phone.UntilText("playerName", name);
            server.Control("release");
        }
        phone.Until("deletionDone", 30);
        EXPECT_FALSE(StoredData().contains(id.toUtf8()));
        phone.Kill();
        // A second start shows that the matter is closed: the login buttons are back, no account
        // exists and no guest login was sent by itself.
        phone.Start();
        phone.Until("guestLogin");
        EXPECT_EQ(server.Control("accounts").toArray().size(), 0);
        EXPECT_THAT(server.Received({{"path", "/api/login/guest"}}), testing::IsEmpty());
    }
}

TEST_F(Accounts, ADeletionLeftUnansweredWipesNothingWhileTheServerStillHasTheAccount) {
    const QString id = TypeTheDeletionPhrase();
    const QString name = NewestAccount()["name"].toString();
    server.Control("fail", {{"route", "/api/account/delete"}, {"how", "hang"}});
    phone.Tap("deletionConfirm");
    phone.UntilTrue("the server has the deletion", [&](const ScreenContents&) {
        return !server.Received({{"path", "/api/account/delete"}}).isEmpty();
    });
    phone.Kill();
    // At the next start one token is refused, or the exchange gives a token that is none: the refresh token still
    // lets the player in.
    for (const auto& [route, how] : {std::pair{"/api/profile", "status"}, {"/api/login/refresh", "typed"}}) {
        SCOPED_TRACE(how);
        server.Control("fail", {{"route", route}, {"how", how}, {"status", 401}, {"times", 3}});
        phone.Start();
        ReachMenu(phone);
        phone.UntilText("playerName", name);
        // Time for the app to follow up the open deletion and, if it misread the refusals, to wipe
        // its data.
        phone.Wait(8);
        EXPECT_FALSE(phone.Has("deletionDone"));
        phone.Kill();
        // The id must still be on the phone, and the account on the server: neither refusal counts
        // as proof of a deletion.
        EXPECT_TRUE(StoredData().contains(id.toUtf8()));
        EXPECT_EQ(server.NewestAccountId(), id);
    }
}
