/*
 * Checks the main menu: local set-up, settings, language, choice of game, toasts and prompts. The
 * Menu tests run on a phone that is given no server, so they also cover how the app behaves
 * offline. The MenuOnline tests each start their own server before the phone that uses its
 * address, and bring about trouble by cutting the network or by making a route fail or hang.
 * Several tests take one snapshot of the screen and ask which controls lie under the toast, so
 * page and toast must have come to rest before that look.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

#include <QSettings>

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

namespace {

// Each test gets a fresh phone that is already logged in as a guest. Having no server address, it
// answers whatever needs the network with the toast "No internet connection".
class Menu : public testing::Test {
protected:
    Menu() { LogInAsGuest(phone); }

    void TapAll(const QStringList& controls) {
        for (const QString& control : controls)
            phone.Tap(control);
    }

    /// The texts of the items whose names begin alike.
    QStringList Texts(const QString& prefix) {
        QStringList texts;
        for (const ScreenContents::Item& item : phone.Look().items) {
            if (item.name.startsWith(prefix))
                texts.append(item.text);
        }
        return texts;
    }

    // The wait comes first because the result of Find is dereferenced unchecked, so the item has
    // to be on the screen by then.
    bool IsChecked(const QString& name) {
        phone.Until(name);
        return phone.Look().Find(name)->checked;
    }

    Phone phone;
};

} // namespace

TEST_F(Menu, FriendsOnOneDevicePlayWithTheNamesAndColoursTheyChose) {
    phone.Tap("localMode");
    TapAll({"seatType_0", "seatType_2", "seatType_3", "play"});
    EXPECT_EQ(Texts("seatType_"), QStringList(4, "Computer"));
    phone.Wait(5);
    // Scene 2 is the menu; ReachMatch takes only higher scenes for a match. A refusal leaves
    // nothing to wait for, so the five seconds above give a match the time to start if it were
    // going to.
    ASSERT_EQ(phone.Look().scene, 2) << "computer players alone must be refused";

    // All four seats are computers here. One more tap leaves seat 3 empty, while seat 0 needs two
    // to pass the empty state and belong to a person again.
    TapAll({"seatType_3", "seatType_0", "seatType_0"});
    phone.Fill("seatName_0", "Mina");
    phone.Tap("seatType_2");
    // The tag in the name shows whether it is kept and drawn as typed instead of being read as
    // markup.
    phone.Fill("seatName_2", "<b>Raj");
    TapAll({"seatColor_0_3", "localPawns_2"}); // Mina takes Raj's yellow, which leaves him her green.
    EXPECT_EQ(Texts("seatName_"), QStringList({"Mina", "Computer 2", "<b>Raj", "Empty"}));
    phone.Tap("play");

    ReachMatch(phone);
    phone.Until("die");
    EXPECT_THAT(Texts("playerName_"), UnorderedElementsAre("Mina", "Computer", "<b>Raj"));
    // Three seats are taken and each has two pawns, which makes six; the empty seat adds none.
    EXPECT_EQ(Texts("pawn_").size(), 6);

    phone.Quit();
    // The file is read only after the app has quit, so nothing is still writing to it. The saved
    // match is JSON text inside one INI value.
    const QSettings stored(phone.DataFolder() + "/preferences.ini", QSettings::IniFormat);
    const auto saved = nlohmann::json::parse(stored.value("values/_PlayerDataSaveLocalLudo").toString().toStdString());
    std::map<std::string, int> colors;
    for (const auto& seat : saved["playerInfos"])
        colors[seat["playerName"]] = seat["playerColor"];
    // The save numbers colours differently from the buttons: Mina tapped colour 3 and is stored
    // with 2. The superset match leaves room for further entries, such as one for the empty seat.
    EXPECT_THAT(colors,
                IsSupersetOf({testing::Pair("Computer", 0), testing::Pair("<b>Raj", 1), testing::Pair("Mina", 2)}));
}

TEST_F(Menu, InHindiTheSeatsThatNobodyNamedAreNamedInHindi) {
    TapAll({"settingsButton", "languageButton", "language_1", "languageSave", "settingsClose", "localMode"});
    phone.Until("seatName_3");
    // By default only the second seat is a computer's, which is why the test above taps seats 0, 2
    // and 3 to get four computers. In the match the computer's name loses its number.
    EXPECT_EQ(Texts("seatName_"), QStringList({"खिलाड़ी 1", "कंप्यूटर 2", "खिलाड़ी 3", "खिलाड़ी 4"}));
    phone.Fill("seatName_2", "Mina");
    phone.Tap("play");

    ReachMatch(phone);
    phone.Until("die");
    EXPECT_THAT(Texts("playerName_"), UnorderedElementsAre("खिलाड़ी 1", "कंप्यूटर", "Mina", "खिलाड़ी 4"));
}

TEST_F(Menu, SettingsAndASavedLanguageOutliveARestart) {
    TapAll({"settingsButton", "musicToggle", "notificationToggle"});
    // Closing the picker without saving must drop the choice: Hindi is picked, yet on reopening
    // language 0 is still checked. Only languageSave applies a language, and it does so without a
    // restart.
    TapAll({"languageButton", "language_1", "languagePickerClose", "languageButton"});
    EXPECT_TRUE(IsChecked("language_0"));
    EXPECT_EQ(phone.Text("homeTab"), "Home");
    TapAll({"language_2", "languageSave"});
    phone.UntilText("homeTab", "Inicio");

    phone.Restart();
    ReachMenu(phone);
    EXPECT_EQ(phone.Text("homeTab"), "Inicio");
    phone.Tap("settingsButton");
    EXPECT_FALSE(IsChecked("musicToggle"));
    EXPECT_FALSE(IsChecked("notificationToggle"));
    EXPECT_TRUE(IsChecked("soundToggle"));
    EXPECT_TRUE(IsChecked("vibrationToggle"));
    phone.Tap("languageButton");
    EXPECT_TRUE(IsChecked("language_2"));
}

TEST_F(Menu, TheSettingsStepAsideForTheWindowsTheyOpenAndComeBackAfter) {
    phone.Tap("settingsButton");
    for (const auto& [button, close] :
         {std::pair{"languageButton", "languagePickerClose"}, std::pair{"accountSettings", "accountClose"}}) {
        SCOPED_TRACE(button);
        phone.Tap(button);
        // Waiting until the new window is ready lets the settings finish leaving; a look straight
        // after the tap could still find their close button.
        phone.UntilReady(close);
        EXPECT_FALSE(phone.Has("settingsClose")) << "one window's title at a time";
        phone.Tap(close);
        phone.UntilReady("settingsClose");
        EXPECT_FALSE(phone.Has(close));
    }
}

TEST_F(Menu, TheChosenGameSurvivesAVisitToTheAdventureWindow) {
    EXPECT_TRUE(phone.Has("ludoLogo"));
    phone.Tap("gameSwitch");
    EXPECT_EQ(phone.Text("switchPanelText"), "Changing to Snakes & Ladders");
    phone.Until("classicLogo");
    phone.UntilGone("switchPanel");
    TapAll({"adventureWindowButton", "classicWindowButton", "computerMode", "play"});
    phone.UntilScene(static_cast<int>(Game::Classic));
}

TEST_F(Menu, AToastLeavesTheGamesAndTheAdventureButtonInSight) {
    phone.Tap("shopTab");
    phone.UntilText("toast", "No internet connection");
    EXPECT_THAT(ControlsUnderTheToast(phone.Look(), {"gameSwitch", "computerMode", "localMode", "onlineMode",
                                                     "friendsMode", "adventureWindowButton"}),
                testing::IsEmpty());
}

TEST_F(Menu, TheSpaceKeyMakesLudoTheGameToStartWithoutChangingTheWindow) {
    phone.Tap("gameSwitch");
    phone.Until("classicLogo");
    phone.Command("key Space");
    // The wait gives the window time to change if the key were to switch it. The logo stays that
    // of the other game, yet the match started below is Ludo.
    phone.Wait(1.5);
    EXPECT_TRUE(phone.Has("classicLogo"));
    TapAll({"computerMode", "play"});
    phone.UntilScene(static_cast<int>(Game::Ludo));
}

TEST_F(Menu, OfflineTheOtherTabsAreRefusedAlsoAfterLeavingASetUpScreen) {
    TapAll({"computerMode", "computerSetupBack", "localMode", "localSetupBack"});
    for (const char* control :
         {"rankingsTab", "friendsTab", "shopTab", "inventoryTab", "coinBalance", "connectButton"}) {
        phone.Tap(control);
        phone.UntilText("toast", "No internet connection");
        // The next round expects the same text, so this toast has to go first or it would pass for
        // the answer to the next tap.
        phone.UntilGone("toast");
        EXPECT_TRUE(phone.Look().IsEnabled("computerMode")) << control;
    }
}

TEST(MenuOnline, ALostConnectionIsToldByOneToast) {
    LocalServer server;
    Phone phone{{.server = server.Url()}};
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.SetNetwork(false);
    // Frame by frame, so that a toast that gives way to another for a single frame is seen going.
    int toasts = 0;
    bool showing = false;
    // Looks at 300 frames, which is five seconds at 60 frames a second.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        phone.Wait(1.0 / 60);
        const bool shown = phone.Look().Text("toast") == "No internet connection";
        // Counts only the change from hidden to shown: the looks shown, shown, hidden, shown add
        // up to 2, however long each toast stays.
        toasts += shown && !showing;
        showing = shown;
    }
    EXPECT_EQ(toasts, 1);
}

TEST(MenuOnline, WhileTheLoginIsUnderWayTheConnectButtonSaysSo) {
    LocalServer server;
    // Without a length the hold lasts until the release below, so the login is surely still under
    // way when the connect button is tapped.
    server.Control("fail", {{"route", "/api/login"}, {"how", "hold"}});
    Phone phone{{.server = server.Url()}};
    phone.Tap("guestLogin");
    phone.UntilText("playerName", "Logging in");
    phone.Tap("connectButton");
    phone.UntilText("toast", "Logging in", 1);
    server.Control("release");
    phone.UntilGone("connectButton");
}

TEST(MenuOnline, AToastCoversNoControlOrTitleOnTheRankingsOrTheHomeScreen) {
    LocalServer server;
    Phone phone{{.server = server.Url()}};
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    // Returns the controls that the toast covers. It waits for the toast to settle, then gathers
    // the names and measures them on the same snapshot, so nothing can move in between. Prefixes
    // pick the page's own controls, as "ranked_" does for each row; the bar's tabs are found by
    // their ending.
    const auto controlsUnderTheToast = [&](const QStringList& prefixes) {
        phone.UntilText("toast", "No internet connection");
        phone.Until("toastCard");
        phone.Wait(0.5);
        const ScreenContents screen = phone.Look();
        QStringList controls{"profileButton", "coinBalance", "gemBalance", "settingsButton", "pageTitle"};
        for (const ScreenContents::Item& item : screen.items) {
            if (item.name.endsWith("Tab") || std::ranges::any_of(prefixes, [&](const QString& prefix) {
                    return item.name.startsWith(prefix);
                }))
                controls.append(item.name);
        }
        return ControlsUnderTheToast(screen, controls);
    };

    phone.Tap("rankingsTab");
    phone.Until("medal_3");
    phone.Wait(1);
    phone.SetNetwork(false);
    phone.Tap("friendsTab");
    EXPECT_THAT(controlsUnderTheToast({"ranked_", "rankingsMode", "ownRow"}), testing::IsEmpty());

    // The helper waits for the same text again, so the old toast must be gone before the next one
    // is provoked.
    phone.UntilGone("toast");
    phone.Tap("homeTab");
    phone.Until("computerMode");
    phone.Wait(1);
    phone.Tap("rankingsTab");
    EXPECT_THAT(controlsUnderTheToast({"gameSwitch", "computerMode", "localMode", "onlineMode", "friendsMode",
                                       "adventureWindowButton", "dailyButton"}),
                testing::IsEmpty());
}

TEST(MenuOnline, AToastGoesWithThePlayerToTheNextPageAndEveryTitleItStoodOnComesBack) {
    LocalServer server;
    Phone phone{{.server = server.Url()}};
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    const QString own = server.NewestAccountId();
    phone.Tap("rankingsTab");
    // The ranked players ask to be friends, and their requests fill the friends page.
    QStringList askers;
    phone.UntilTrue("the rankings are in", [&](const ScreenContents& screen) {
        // The condition may run many times before six rows are in, so the list starts empty on
        // each look; otherwise ids would pile up twice.
        askers.clear();
        for (const ScreenContents::Item& item : screen.items) {
            if (item.name.startsWith("ranked_"))
                askers.append(item.name.mid(QString("ranked_").size()));
        }
        return askers.size() >= 6;
    });
    for (const QString& id : askers)
        server.Control("friend-action", {{"player", id}, {"action", "send"}, {"other", own}});
    phone.Tap("friendsTab");
    phone.Tap("friendsFilter_4");
    // The shorter route also takes in the accept call of a single request, whose path begins with
    // it. It is set only now, after the askers' requests have been sent and the list opened.
    server.Control("fail", {{"route", "/api/requests"}, {"how", "status"}, {"status", 500}});
    phone.Tap("accept_" + askers[0]);
    phone.UntilText("toast", "Something went wrong");
    phone.Wait(0.3);
    ASSERT_FALSE(phone.Has("pageTitle")) << "the toast has taken the friends page's title";

    phone.Tap("rankingsTab");
    phone.Wait(0.5);
    const ScreenContents screen = phone.Look();
    // Had the toast already gone, the check below would pass without proving anything, so the test
    // stops here instead.
    ASSERT_TRUE(screen.Has("toast"));
    QStringList controls{"pageTitle", "settingsButton"};
    for (const ScreenContents::Item& item : screen.items) {
        if (item.name.startsWith("ranked_") || item.name.startsWith("rankingsMode"))
            controls.append(item.name);
    }
    EXPECT_THAT(ControlsUnderTheToast(screen, controls), testing::IsEmpty());

    phone.UntilGone("toast");
    phone.Wait(0.5);
    EXPECT_EQ(phone.Text("pageTitle"), "Rankings");
    phone.Tap("friendsTab");
    phone.Wait(0.5);
    EXPECT_EQ(phone.Text("pageTitle"), "Friends");
}

TEST(MenuOnline, AToastShownOverAPageStaysOffTheSettingsThatOpenOverIt) {
    LocalServer server;
    Phone phone{{.server = server.Url()}};
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.Tap("rankingsTab");
    phone.Until("medal_3");
    phone.Wait(1);
    phone.SetNetwork(false);
    phone.Tap("friendsTab");
    phone.UntilText("toast", "No internet connection");
    // The settings take the player home, and drop in while the home page slides in under them.
    phone.Tap("settingsButton");
    phone.Until("settingsClose");
    // Lets the settings finish dropping in, so that their controls are measured where they come to
    // rest.
    phone.Wait(0.6);
    const ScreenContents screen = phone.Look();
    ASSERT_TRUE(screen.Has("toast"));
    QStringList controls{"settingsClose",     "languageButton", "accountSettings", "feedbackLink",
                         "privacyPolicyLink", "aboutLink",      "moreGamesLink",   "shareApp"};
    for (const ScreenContents::Item& item : screen.items) {
        if (item.name.endsWith("Toggle"))
            controls.append(item.name);
    }
    EXPECT_THAT(ControlsUnderTheToast(screen, controls), testing::IsEmpty());
}

TEST(MenuOnline, TheUpdatePromptWaitsUntilTheMenuIsNoLongerCovered) {
    LocalServer server;
    server.Control("version", {{"current", 41}});
    Phone phone{{.server = server.Url()}};
    phone.Tap("guestLogin");
    bool promptedUnderTheCover = false;
    // The wait ends at the first look that has the prompt, so the flag tells whether the cover was
    // still on the screen at that moment.
    phone.UntilTrue("the update is offered", [&](const ScreenContents& screen) {
        const bool prompts = screen.Text("alertText") == "A new version of the game is available , do you wish to update ?";
        promptedUnderTheCover = promptedUnderTheCover || (prompts && screen.Has("transition"));
        return prompts;
    });
    EXPECT_FALSE(promptedUnderTheCover) << "the prompt showed through the fading cover";
}

TEST(MenuOnline, RankingsThatCouldNotBeFetchedOfferARetryThatFetchesThem) {
    LocalServer server;
    // Twenty failures are enough to outlast attempts the app may make by itself before it offers
    // the retry. Setting times to 0 drops those left over, so the tap on retry gets an answer.
    server.Control("fail", {{"route", "/api/leaderboard"}, {"how", "status"}, {"times", 20}});
    Phone phone{{.server = server.Url()}};
    LogInAsGuest(phone);
    phone.Tap("rankingsTab");
    phone.UntilReady("rankingsFailedRetry");
    server.Control("fail", {{"route", "/api/leaderboard"}, {"times", 0}});
    phone.Tap("rankingsFailedRetry");
    phone.Until("medal_3");
    EXPECT_FALSE(phone.Has("rankingsFailed"));
}
