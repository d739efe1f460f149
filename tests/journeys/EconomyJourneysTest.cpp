/*
 * Checks that coins, gems, items, purchases, rewards and ads come out right on the phone and on a
 * local server, also when replies fail or come late. A typical test makes a route fail, hold,
 * delay or cut its answer through server.Control, acts on the screen, and then compares the
 * balance with the server's account or counts the requests received. Amounts add up from the 2500
 * coins of a new account, so a changed step shifts the totals after it. A failure rule has to be
 * set before the tap whose request it should catch. The fixture gives a test one server and one
 * phone; the tests outside it make their own.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

namespace {

using testing::Each;

class Economy : public testing::Test {
protected:
    // Also takes controls that are no tabs, such as gemBalance and dailyButton. What it adds to a
    // plain tap is the wait until connectButton has gone.
    void OpenTab(const QString& tab) {
        phone.UntilGone("connectButton");
        phone.Tap(tab);
    }

    // Needs the inventory to be open and enough coins. It waits for "Using" before it closes the
    // preview, so the change is done when the next category is tapped.
    void BuyAndUse(int category, const QString& item) {
        phone.Tap(QString("inventoryCategory_%1").arg(category));
        for (const QString& control : {"item_" + item, QString("itemBuy"), QString("itemRewardOk"), QString("itemUse")})
            phone.Tap(control);
        phone.UntilText("itemUse", "Using");
        phone.Tap("itemPreviewClose");
    }

    // Looks the position up once and sends both taps there without waiting for the control in
    // between. The second tap thus comes while the first may still be at work, and the callers
    // check that it causes no second payment or request.
    void DoubleTap(const QString& control) {
        phone.Command("ready " + control + " 30");
        const QPoint middle = phone.Look().Find(control)->bounds.center();
        for (int tap = 0; tap < 2; ++tap)
            phone.Command(QString("tap %1 %2").arg(middle.x()).arg(middle.y()));
    }

    /// The texts of the toasts shown until the item appears, each once.
    QStringList ToastsUntil(const QString& name) {
        // The leading colons are needed: without them the name would mean this method, which hides
        // the function it hands over to.
        return ::ToastsUntil(phone, name, [name](const ScreenContents& screen) { return screen.Has(name); });
    }

    /// The label arrives at the amount and stays there, and the server agrees.
    void ExpectCoins(int coins) {
        phone.UntilText("coinBalance", QString::number(coins));
        // Gives a second credit time to show. A pack credited twice would take 7500 on to 12500
        // after the label had first read 7500.
        phone.Wait(3);
        EXPECT_EQ(phone.Text("coinBalance"), QString::number(coins));
        // Reads the first account in the server's list, so the phone's account must be that one.
        EXPECT_EQ(server.Control("accounts")[0]["balances"]["coin"].toInt(), coins);
    }

    /// Keeps the store's reports of purchases from the server, or lets all of them through.
    void HoldReceipts(bool hold) {
        // A count of 1000 is meant to outlast the test, and 0 ends the rule. Ending it comes
        // before the release, so that a report arriving between the two is not held again.
        server.Control("fail", {{"route", "/store/receipts"}, {"how", "hold"}, {"times", hold ? 1000 : 0}});
        if (!hold)
            server.Control("release");
    }

    /// After a kill with the ad-free pack paid for: the next start offers it, and it is credited once.
    void StartAndCollectTheAdFreePackOnce() {
        // The app must have been stopped before this. The pack's 5000 coins and the starting 2500
        // make 7500, and the further restart shows that the same purchase is not credited again.
        phone.Start();
        phone.UntilText("rewardCoins", "5000");
        phone.Tap("rewardCollect");
        ExpectCoins(7500);
        phone.Restart();
        phone.UntilScene(2);
        ExpectCoins(7500);
    }

    /// A new player pays for the ad-free offer while the store cannot reach the server.
    void PayWhileTheReportIsHeld() {
        LogInAsGuest(phone);
        OpenTab("shopTab");
        // The hold must be in place before the payment, or the first report could slip through. It
        // is still in force on return, and the caller has to lift it.
        HoldReceipts(true);
        phone.Tap("buyAdFree");
        phone.Tap("testStorePay");
        phone.UntilText("buyAdFree", "Delivering");
    }

    /// The number of purchases that the store reported to the server, however often it reported each.
    qsizetype Payments() const {
        // A report that is sent again carries the same receipt, and the set keeps it once. Two
        // payments would give two receipts, however few reports arrived.
        QSet<QString> receipts;
        for (const QJsonValue report : server.Received({{"path", "/store/receipts"}}))
            receipts.insert(report["body"]["receipt"].toString());
        return receipts.size();
    }

    void RestartInMenu() {
        // Options changed before this call, such as the speed or the arguments, apply to the run
        // that starts here.
        phone.Restart();
        ReachMenu(phone);
    }

    // The server is declared before the phone because the phone's options ask for its address. It
    // is also destroyed after the phone, in the reverse order.
    LocalServer server;
    Phone phone{{.server = server.Url()}};
};

TEST_F(Economy, ANewAccountSeesItsStartingCoinsOnce) {
    // Taps the login directly, because here the starting reward itself is to be read and
    // collected.
    phone.Tap("guestLogin");
    phone.UntilText("rewardCoins", "2500");
    phone.Tap("rewardCollect");
    ExpectCoins(2500);
}

TEST_F(Economy, BoughtItemsStayInUseAndBalancesShowOffline) {
    LogInAsGuest(phone);
    OpenTab("inventoryTab");
    // An item's place in this list is the number of its category, which both loops rely on.
    const QStringList items{"rocket.pawn", "candy.board", "silver.frame", "ruby.dice"};
    for (int category = 0; category < items.size(); ++category)
        BuyAndUse(category, items[category]);
    // The four items cost 2000 together, which leaves 500 of the 2500.
    ExpectCoins(500);

    RestartInMenu();
    OpenTab("inventoryTab");
    for (int category = 0; category < items.size(); ++category) {
        phone.Tap(QString("inventoryCategory_%1").arg(category));
        phone.UntilText("itemState_" + items[category], "Using");
    }
    phone.Tap("homeTab");
    phone.Tap("computerMode");
    phone.Tap("play");
    ReachMatch(phone);

    // Without a connection the last known 500 must still be shown, and not a dash or a zero.
    phone.Options().arguments = {"--offline"};
    RestartInMenu();
    phone.UntilText("coinBalance", "500");
}

TEST_F(Economy, APackIsCreditedOnceAndEndsTheAds) {
    LogInAsGuest(phone);
    OpenTab("shopTab");
    phone.Tap("buyAdFree");
    phone.Until("testStore");
    // A store left open for a while must not be taken for a failed purchase. The toast belongs to
    // the cancel that follows.
    phone.Wait(6);
    EXPECT_FALSE(phone.Has("toast"));
    phone.Tap("testStoreCancel");
    phone.UntilText("toast", "Purchase Failed");

    phone.Tap("buyAdFree");
    phone.Tap("testStorePay");
    phone.Tap("rewardCollect");
    phone.Tap("alertYes");
    phone.Until("adFreeMark");
    ExpectCoins(7500);

    RestartInMenu();
    ExpectCoins(7500);
    OpenTab("gemBalance");
    phone.Tap("buy_gem.small");
    phone.Tap("testStorePay");
    phone.Tap("rewardCollect");
    phone.UntilText("toast", "Ad-Free already enabled");
    // A new account has 50 gems, so the small pack must have added its 50 once.
    phone.UntilText("gemBalance", "100");
}

TEST_F(Economy, APackPaidJustBeforeACrashArrivesOnce) {
    LogInAsGuest(phone);
    OpenTab("shopTab");
    // Refusing the reports from before the payment on makes sure that nothing is credited by the
    // time the app is killed. The rule is lifted only after the kill, so the credit has to come
    // from a report of the next run.
    server.Control("fail", {{"route", "/store/receipts"}, {"how", "status"}, {"times", 1000}});
    phone.Tap("buyAdFree");
    phone.Tap("testStorePay");
    phone.Kill();
    server.Control("fail", {{"route", "/store/receipts"}, {"times", 0}});

    StartAndCollectTheAdFreePackOnce();
    EXPECT_FALSE(phone.Has("rewardPopup"));
}

TEST_F(Economy, APackWhoseReportIsSlowIsPaidForAndCreditedOnce) {
    PayWhileTheReportIsHeld();
    // The button reads "Delivering" at this moment. A tap on it must not open the store again, or
    // the player could pay twice for one pack.
    phone.TapNow("buyAdFree");
    phone.Wait(2);
    EXPECT_FALSE(phone.Has("testStore"));

    HoldReceipts(false);
    phone.Tap("rewardCollect");
    phone.Tap("alertYes");
    ExpectCoins(7500);
    EXPECT_EQ(Payments(), 1);
}

TEST_F(Economy, APackWhoseReportIsHeldAcrossARestartIsCreditedOnce) {
    PayWhileTheReportIsHeld();
    phone.Kill();
    // The report arrives after all, and its answer is lost with the app.
    HoldReceipts(false);

    StartAndCollectTheAdFreePackOnce();
    EXPECT_EQ(Payments(), 1);
}

TEST_F(Economy, ABalanceThatFailsToLoadIsNeverShownAsZeroAndArrivesWhenNeeded) {
    // Set before the login, so that the phone has no balance from an earlier answer to fall back
    // on.
    server.Control("fail", {{"route", "/api/inventory"}, {"how", "status"}, {"times", 1000}});
    LogInAsGuest(phone);
    // Looks three times with a wait after each, since a zero might replace the dash a little
    // later.
    for (int look = 0; look < 3; ++look, phone.Wait(1)) {
        const ScreenContents screen = phone.Look();
        EXPECT_EQ(screen.Text("coinBalance"), QString("–"));
        EXPECT_EQ(screen.Text("gemBalance"), QString("–"));
    }
    phone.UntilGone("connectButton");
    // The setup of an online match has a coin label of its own, which must show the dash too.
    phone.Tap("onlineMode");
    phone.UntilText("onlineCoins", "–");
    phone.Tap("onlineSetupBack");

    // Showing the balance again asks for it again.
    server.Control("fail", {{"route", "/api/inventory"}, {"times", 0}});
    phone.Tap("onlineMode");
    phone.UntilText("onlineCoins", "2500");
    phone.Tap("onlineSetupBack");
    phone.UntilText("coinBalance", "2500");
    phone.UntilText("gemBalance", "50");
}

TEST_F(Economy, AnUnknownBalanceOffersNoPackForTheLowestStake) {
    server.Control("fail", {{"route", "/api/inventory"}, {"how", "status"}, {"times", 1000}});
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.Tap("onlineMode");
    // The lowest stake is where taking an unknown balance for zero would show: the player would be
    // offered a pack, though the account holds 2500. The match must be looked for instead.
    phone.UntilText("stake", "100");
    phone.Tap("play");
    phone.Until("matchmaking");
    EXPECT_FALSE(phone.Has("fundsBuy"));
}

TEST_F(Economy, AnItemWhoseAnswerIsCutOrHeldIsOwnedAndInUseAsTheServerHasIt) {
    LogInAsGuest(phone);
    // The server carries a held request out by its own clock.
    phone.Options().speed = 1;
    RestartInMenu();
    OpenTab("inventoryTab");
    // The purchase is carried out but its answer is lost. The app still has to find out that the
    // item is owned, and that 500 coins are gone.
    server.Control("fail", {{"route", "/api/inventory/unlock/"}, {"how", "cut"}});
    phone.Tap("item_rocket.pawn");
    phone.Tap("itemBuy");
    phone.UntilText("itemRewardTitle", "Rocket");
    phone.Tap("itemRewardOk");
    ExpectCoins(2000);
    EXPECT_EQ(phone.Text("itemState_rocket.pawn"), "Use");

    // The hold of 14 seconds outlasts the app's wait for an answer. The toast therefore comes
    // while the item still reads "Use", and "Using" follows once the server has carried the
    // request out.
    server.Control("fail", {{"route", "/api/inventory/equip"}, {"how", "hold"}, {"ms", 14'000}});
    phone.Tap("itemUse");
    phone.UntilText("toast", "Still checking with the server", 15);
    EXPECT_EQ(phone.Text("itemUse"), "Use");
    phone.UntilText("itemUse", "Using", 20);
    // The pawn used until now must give way, so that two pawns are not both shown as in use.
    EXPECT_EQ(phone.Text("itemState_chess.pawn"), "Use");
    EXPECT_EQ(server.Control("accounts")[0]["equipped"]["Pawn"].toString(), "rocket.pawn");
}

TEST_F(Economy, AnItemThatCostsTooMuchOffersAPack) {
    LogInAsGuest(phone);
    OpenTab("inventoryTab");
    // The crown costs more than the 2500 coins of a new account, so buying it leads to an offer of
    // coins.
    phone.Tap("item_crown.pawn");
    phone.Tap("itemBuy");
    phone.UntilText("fundsBuy", "$9.99");
    phone.Tap("fundsBuy");
    phone.UntilText("testStoreProduct", "Loads of Coins");
}

TEST_F(Economy, AStakeThatCostsTooMuchOffersAPackAboveIt) {
    LogInAsGuest(phone);
    // The server changes the balance behind the phone's back, and the restart makes the phone load
    // it. With 2000 coins the setup proposes a stake of 1000, and one step up, 5000, is beyond
    // reach.
    server.Control("player", {{"id", server.NewestAccountId()}, {"coin", 2000}});
    RestartInMenu();
    phone.UntilGone("connectButton");
    phone.Tap("onlineMode");
    phone.UntilText("stake", "1000");
    phone.Tap("stakeUp");
    phone.UntilText("stake", "5000");
    phone.Tap("play");
    phone.UntilText("fundsBuy", "$9.99");
    EXPECT_FALSE(phone.Has("matchmaking"));
    phone.Tap("fundsBuy");
    phone.UntilText("testStoreProduct", "Loads of Coins");
}

TEST_F(Economy, TheDailyRewardAndFreeCoinsEachPayOnce) {
    LogInAsGuest(phone);
    // The daily rewards are switched on after the login, so it takes a restart for the board to
    // come up.
    server.Control("rewards", {{"dailyPaused", false}});
    RestartInMenu();
    phone.Tap("dailyDay_2");
    phone.UntilText("toast", "Can't collect reward now");
    DoubleTap("dailyDay_1");
    phone.Tap("rewardCollect");
    // The first day pays 200, which takes 2500 to 2700. A second payment from the double tap would
    // make it 2900.
    ExpectCoins(2700);

    // The mark stays after the daily reward because the free coins are still due. Once those have
    // paid their 500, it must be gone.
    EXPECT_TRUE(phone.Has("dailyMark"));
    phone.UntilGone("connectButton");
    phone.Tap("dailyButton");
    DoubleTap("freeCoins");
    phone.Tap("rewardCollect");
    ExpectCoins(3200);

    RestartInMenu();
    EXPECT_FALSE(phone.Has("dailyMark"));
    OpenTab("shopTab");
    // Accepts the countdown at its start and shortly after, such as 04:00:00 or 03:59:58, since
    // the time that has passed varies from run to run.
    EXPECT_THAT(phone.Text("freeCoins").toStdString(), testing::MatchesRegex("0[34]:..:.."));
    for (const char* route : {"/api/rewards/daily", "/api/rewards/free"})
        EXPECT_EQ(server.Received({{"path", route}}).size(), 1) << route;
}

TEST_F(Economy, TheDailyBoardsRetryAsksOnceAndWaitsForItsAnswer) {
    server.Control("rewards", {{"dailyPaused", false}});
    server.Control("fail", {{"route", "/api/rewards/days"}, {"how", "status"}, {"times", 3}});
    LogInAsGuest(phone);
    OpenTab("dailyButton");
    phone.Until("dailyFailedRetry");
    server.Control("fail", {{"route", "/api/rewards/days"}, {"times", 0}});
    // The delay keeps the first retry waiting while the second tap lands. The record of requests
    // is cleared just before the taps, so the counts below hold what the retry caused.
    server.Control("fail", {{"route", "/api/rewards"}, {"how", "delay"}, {"ms", 3000}, {"times", 4}});
    server.Control("forget-received");
    DoubleTap("dailyFailedRetry");
    phone.UntilTrue("the days are shown", [](const ScreenContents& screen) { return screen.Has("dailyDue_1"); });
    EXPECT_EQ(server.Received({{"path", "/api/rewards"}}).size(), 1);
    EXPECT_EQ(server.Received({{"path", "/api/rewards/days"}}).size(), 1);

    // The days that came while it was open do not open it again once it is closed.
    phone.Tap("dailyPanelClose");
    phone.UntilGone("dailyPanel");
    phone.Wait(2);
    EXPECT_FALSE(phone.Has("dailyPanel"));
}

TEST_F(Economy, AVideoWhoseCoinsAreBeingClaimedShowsAWaitAndOffersNoSecondVideo) {
    LogInAsGuest(phone);
    OpenTab("shopTab");
    phone.Wait(3); // Until the first video is loaded.
    // The claim stays unanswered until the release, which gives the test time to tap again while
    // the button is busy. That tap must neither play a video nor send a claim.
    server.Control("fail", {{"route", "/api/rewards/ad"}, {"how", "hold"}});
    phone.Tap("watchVideo");
    phone.Until("testVideoEarned");
    phone.Tap("testAdClose");
    phone.Until("watchVideoBusy");
    phone.Tap("watchVideo");
    phone.Wait(2);
    EXPECT_FALSE(phone.Has("testVideo"));
    server.Control("release");
    phone.Tap("rewardCollect");
    phone.UntilGone("watchVideoBusy");
    ExpectCoins(2650);
    EXPECT_EQ(server.Received({{"path", "/api/rewards/ad"}}).size(), 1);
}

TEST_F(Economy, RewardsWhoseRepliesAreCutAfterPaymentAreShownAsPaidOnceTheServerShowsThem) {
    LogInAsGuest(phone);
    server.Control("rewards", {{"dailyPaused", false}});
    RestartInMenu();
    // The server pays and the answer is lost. The app must learn of the payment from the server's
    // state and show it as a reward, without claiming again.
    server.Control("fail", {{"route", "/api/rewards/daily"}, {"how", "cut"}});
    phone.Tap("dailyDay_1");
    // Each also accepts an empty list: the toast may be missing when the state arrives quickly,
    // but no other text may appear.
    EXPECT_THAT(ToastsUntil("rewardCollect"), Each(QString("Still checking with the server")));
    phone.Tap("rewardCollect");
    ExpectCoins(2700);
    phone.UntilGone("dailyPanel");

    OpenTab("shopTab");
    server.Control("fail", {{"route", "/api/rewards/free"}, {"how", "cut"}});
    phone.Tap("freeCoins");
    EXPECT_THAT(ToastsUntil("rewardCollect"), Each(QString("Still checking with the server")));
    phone.Tap("rewardCollect");
    // Once paid, the button must count down, and the marks that invite the player to collect must
    // be gone. Both are checked in one look, so they hold at the same moment.
    phone.UntilTrue("the free coins count down, unmarked", [](const ScreenContents& screen) {
        return QRegularExpression("^0[34]:..:..$").match(screen.Text("freeCoins")).hasMatch() &&
               !screen.Has("freeCoinsMark") && !screen.Has("shopTabBadge");
    });
    ExpectCoins(3200);
    phone.Tap("freeCoins");
    phone.UntilText("toast", "Can't collect reward now");
    {
        // The toast's card reaches a little above and below its text.
        const ScreenContents screen = phone.Look();
        const QRect text = screen.Find("toast")->bounds;
        // Half the text's height is added above and below: a text 30 high makes a card 60 high.
        const QRect toast = text.adjusted(0, -text.height() / 2, 0, text.height() / 2);
        for (const char* title : {"freeCoinsTitle", "watchVideoTitle"}) {
            ASSERT_TRUE(screen.Has(title)) << title;
            EXPECT_FALSE(toast.intersects(screen.Find(title)->bounds)) << title;
        }
    }

    phone.Wait(3); // Until the first video is loaded.
    server.Control("fail", {{"route", "/api/rewards/ad"}, {"how", "cut"}});
    phone.Tap("watchVideo");
    phone.Until("testVideoEarned");
    phone.Tap("testAdClose");
    EXPECT_THAT(ToastsUntil("rewardCollect"), Each(QString("Still checking with the server")));
    phone.Tap("rewardCollect");
    // After a lost answer the wait for the next video must start just as after a normal one, with
    // the button disabled.
    phone.UntilTrue("the next video is counted down to, as after a claim that was answered",
                    [](const ScreenContents& screen) {
                        return screen.Has("watchVideo") && !screen.IsEnabled("watchVideo") &&
                               screen.Text("watchVideo").startsWith("Next video ad in");
                    });
    // The sum of all three rewards on top of 2500: 200 for the day, 500 free coins and 150 for the
    // video.
    ExpectCoins(3350);
    phone.Tap("homeTab");
    phone.Until("dailyButton");
    EXPECT_FALSE(phone.Has("dailyMark"));
    for (const char* route : {"/api/rewards/daily", "/api/rewards/free", "/api/rewards/ad"})
        EXPECT_EQ(server.Received({{"path", route}}).size(), 1) << route;
}

// On the true clock, on which the server carries the claim out after the app has stopped waiting for its answer.
TEST_F(Economy, FreeCoinsWhoseReplyIsHeldPastTheAppsPatienceAreShownAsPaidOnce) {
    LogInAsGuest(phone);
    phone.Options().speed = 1;
    RestartInMenu();
    OpenTab("shopTab");
    server.Control("fail", {{"route", "/api/rewards/free"}, {"how", "hold"}, {"ms", 15000}});
    phone.Tap("freeCoins");
    phone.Wait(2);
    // The first claim is still held, so this tap and the one after the toast reach a button whose
    // claim is undecided. Neither may send another claim, which the count at the end confirms.
    phone.TapNow("freeCoins");
    phone.UntilText("toast", "Still checking with the server", 20);
    phone.TapNow("freeCoins");
    EXPECT_THAT(ToastsUntil("rewardCollect"), Each(QString("Still checking with the server")));
    phone.Tap("rewardCollect");
    ExpectCoins(3000);
    EXPECT_THAT(phone.Text("freeCoins").toStdString(), testing::MatchesRegex("0[34]:..:.."));
    EXPECT_EQ(server.Received({{"path", "/api/rewards/free"}}).size(), 1);
}

TEST_F(Economy, AFreeCoinsStateThatFailsToLoadOffersRetry) {
    server.Control("fail", {{"route", "/api/rewards"}, {"how", "status"}, {"times", 1000}});
    LogInAsGuest(phone);
    OpenTab("shopTab");
    phone.UntilText("freeCoins", "Retry");
    EXPECT_EQ(phone.Text("watchVideo"), "Retry");
    EXPECT_FALSE(phone.Has("freeCoinsMark"));

    server.Control("fail", {{"route", "/api/rewards"}, {"times", 0}});
    // The button that read "Retry" loads the state again and does not claim: it must end at
    // "Collect", with the coins still to be taken.
    phone.Tap("freeCoins");
    phone.UntilText("freeCoins", "Collect");
    phone.Until("freeCoinsMark");
    phone.UntilText("watchVideo", "Watch a Video");
}

TEST_F(Economy, OnlyAVideoWatchedToTheEndPays) {
    LogInAsGuest(phone);
    OpenTab("shopTab");
    phone.Wait(3); // Until the first video is loaded.
    phone.Tap("watchVideo");
    // Closed before the reward was earned, so the balance stays at 2500, and another video can be
    // watched straight away.
    phone.Tap("testAdClose");
    ExpectCoins(2500);

    phone.Tap("watchVideo");
    phone.Until("testVideoEarned");
    phone.Tap("testAdClose");
    phone.Tap("rewardCollect");
    ExpectCoins(2650);

    RestartInMenu();
    OpenTab("shopTab");
    // The wait for the next video must survive a restart, or restarting would allow one video
    // after another.
    EXPECT_THAT(phone.Text("watchVideo").toStdString(), testing::StartsWith("Next video ad in : 0"));
    EXPECT_FALSE(phone.Look().IsEnabled("watchVideo"));
}

TEST_F(Economy, AVideoAskedForBeforeItHasLoadedPlaysWhenItArrives) {
    LogInAsGuest(phone);
    phone.Restart();
    phone.UntilScene(2);
    // Taps the tab directly instead of using OpenTab, whose wait could give the video time to
    // load.
    phone.Tap("shopTab");
    phone.Tap("watchVideo"); // The first video is still loading.
    phone.Until("testVideoEarned");
    EXPECT_FALSE(phone.Has("toast"));
    phone.Tap("testAdClose");
    phone.Tap("rewardCollect");
    ExpectCoins(2650);
}

TEST_F(Economy, AnAdHoldsTheStartOfAnOfflineMatch) {
    const QJsonObject show{{"show", true}};
    // Asks for an ad before an offline match and a banner in it, and is set before the login so
    // that it is in place when the app connects.
    server.Control("ad-rule", {{"adCapping", 0}, {"offline", QJsonObject{{"start", show}, {"inGameBanner", show}}}});
    LogInAsGuest(phone);
    phone.Wait(9); // Until all ads are loaded.
    phone.Tap("computerMode");
    phone.Tap("play");
    phone.Until("testInterstitial");
    phone.Wait(5);
    // The ad is still open after the wait, so the phone must still be in the menu. The match may
    // load only once the ad is closed.
    EXPECT_EQ(phone.Look().scene, 2);
    phone.Tap("testAdClose");
    ReachMatch(phone);
    phone.Until("testBanner");
    phone.Tap("pause");
}

TEST_F(Economy, TheReviewPromptFollowsAWin) {
    server.Control("review-rule", {{"minWin", 1}});
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.Tap("gameSwitch");
    phone.Tap("localMode");
    phone.Tap("play");
    ReachMatch(phone);
    PlayUntil(phone, [](const ScreenContents& screen) { return screen.Has("resultPanel"); });
    // This tap is the check itself: without the prompt there would be nothing to close.
    phone.Tap("testReviewClose");
    phone.Tap("resultHome");
    ReachMenu(phone);
}

} // namespace

// On the true clock: the login's answer comes while the player is already on the way into a match.
TEST(NewAccount, GoingStraightIntoAMatchSeesItsStartingCoinsBackInTheMenuOnce) {
    LocalServer server;
    Phone phone{{.server = server.Url(), .speed = 1}};
    server.Control("fail", {{"route", "/api/login"}, {"how", "hold"}});
    phone.Tap("guestLogin");
    phone.Tap("computerMode");
    // The match is one tap away before the login's answer is let go. The short wait and the
    // immediate tap then bring the answer and the start of the match close together.
    phone.UntilReady("play");
    server.Control("release");
    phone.Wait(0.3);
    phone.TapNow("play");
    phone.UntilScene(4);
    const auto leaveTheMatch = [&] {
        phone.Tap("pause");
        phone.Tap("exitMatch");
        phone.Tap("exitYes");
        phone.UntilScene(2);
    };
    // The reward must not get lost in the match but wait for the menu. The second trip through the
    // match shows that it is not offered again.
    leaveTheMatch();
    phone.UntilText("rewardCoins", "2500");
    phone.Tap("rewardCollect");
    phone.UntilGone("rewardPopup");

    phone.Tap("computerMode");
    phone.Tap("resumeGame");
    phone.UntilScene(4);
    leaveTheMatch();
    phone.Wait(4);
    EXPECT_FALSE(phone.Has("rewardPopup"));
}

TEST(NewAccount, ThatGivesWayToAnotherAccountBeforeItsWelcomeLeavesNoWelcomeToThatAccount) {
    LocalServer server;
    Phone other{{.server = server.Url()}};
    // The first phone creates the account that the others will find, and the name read here later
    // tells that they have changed over to it.
    other.Tap("facebookLogin");
    other.Tap("testAccountAsha");
    ReachMenu(other);
    const QString found = other.Text("playerName");

    // Found when linking, or logged in to after a logout; both before the welcome's turn has come, which the
    // profile keeps waiting.
    for (const QStringList& way : {QStringList{"linkFacebook", "testAccountAsha", "alertYes", "profileClose"},
                                   QStringList{"logout", "facebookLogin", "testAccountAsha"}}) {
        SCOPED_TRACE(way.first().toStdString());
        Phone phone{{.server = server.Url()}};
        phone.Tap("guestLogin");
        phone.Tap("profileButton");
        for (const QString& control : way)
            phone.Tap(control);
        phone.UntilText("playerName", found);
        // A welcome left over from the guest account would have time to appear here, on an account
        // it does not belong to.
        phone.Wait(4);
        EXPECT_FALSE(phone.Has("rewardPopup"));
    }
}
