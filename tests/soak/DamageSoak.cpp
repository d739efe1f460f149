// Answers every route and socket message that the app uses with bad data, and damages every stored key. The app must
// not crash or warn, must not take a failure for a success, and must keep what it knew.

#include "journeys/MatchSteps.h"
#include "soak/Budget.h"
#include "soak/WayBack.h"
#include "support/LocalServer.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace {

/// What the gameplay server sends, bar the notice of another login, which ends the session.
const QStringList gameplayEvents =
    QString("bet_constant maintenance room no_room kicked validate_room invite reject_invite emoji message "
            "on_game_started on_turn_started on_dice_rolled on_pawn_moved on_turn_finished on_game_finished "
            "on_game_complete on_reconnected room_check bot_dice_roll_data bot_pawn_move_data pong")
        .split(' ');

// The names go to the server as they stand, so each must be one that it knows. Another entry here
// adds one round for all routes together and one more for every single route.
const QStringList badReplies{"empty", "garble", "cut", "typed", "nested", "huge", "status", "drop"};

/// Visits the pages that talk to the server.
void Tour(Phone& phone) {
    // Taps only what is there, since a bad reply may leave a tab or button out and the tour has to
    // go on regardless.
    for (const char* control : {"rankingsTab", "friendsTab", "shopTab", "inventoryTab", "homeTab", "playerName"}) {
        phone.TapIfThere(control);
        phone.Wait(2);
        phone.TapIfThere("toast");
    }
    // The tour above ends by opening the profile, so that is closed first. The home tab comes
    // last, once nothing lies over it.
    for (const char* control : {"profileClose", "alertCancel", "rewardCollect", "homeTab"}) {
        phone.TapIfThere(control);
        phone.Wait(1);
    }
}

/// Leaves popups and waits until the menu is in use again.
void Settle(Phone& phone) {
    phone.UntilScene(2, 60);
    // Closing one popup may bring up the next, so this looks again after each tap and stops at the
    // first look that finds none. The limit keeps a popup that returns every time from holding the
    // test up forever.
    for (int popup = 0; popup < 5; ++popup) {
        phone.Wait(2);
        if (!phone.TapIfThere("rewardCollect") && !phone.TapIfThere("promoClose") && !phone.TapIfThere("alertCancel"))
            break;
    }
}

/// Whether a balance as shown ("2500", "10.5k") is that amount.
bool Shows(const QString& shown, int amount) {
    const bool isShort = shown.endsWith('k');
    const double value = (isShort ? shown.chopped(1) : shown).toDouble() * (isShort ? 1000 : 1);
    // A short figure stands for a rounded amount: "10.5k" is 10500, so 10549 passes and 10550 does
    // not. A full figure has to match. Empty text is refused first, because it converts to 0 and
    // would pass for an account without coins.
    return !shown.isEmpty() && std::abs(value - amount) < (isShort ? 50 : 0.5);
}

/// The routes that the app called, with the ids in them left out.
QStringList RoutesCalled(const LocalServer& server) {
    // Matches a number that fills a whole part of the path, in the middle or at its end.
    static const QRegularExpression id("/\\d+(/|$)");
    QStringList routes;
    for (const QJsonValue request : server.Received()) {
        QString path = request["path"].toString();
        // Requests without a path and those under /test/ are left out, so that they are not made
        // to fail later as if they were routes of the app.
        if (path.isEmpty() || path.startsWith("/test/"))
            continue;
        const qsizetype cut = path.indexOf(id);
        // Keeps the slash before the id and drops all that follows: "/api/players/1001" becomes
        // "/api/players/", so the pages of many players count as one route.
        if (cut >= 0)
            path = path.left(cut + 1);
        if (!routes.contains(path))
            routes.append(path);
    }
    return routes;
}

class Damage : public testing::Test {
protected:
    void SetUp() override {
        server.Control("rewards", {{"dailyPaused", true}});
        LogInAsGuest(phone);
        // The tour makes the app call its routes, and RoutesCalled can list only what has been
        // called by then.
        Tour(phone);
    }

    QJsonObject Account() const { return server.Control("accounts")[0].toObject(); }
    int Coins() const { return server.Control("accounts")[0]["balances"]["coin"].toInt(); }

    /// What the app shows agrees with the server's account.
    void ExpectTheTruth(const QString& when) {
        // The account is read once, before the wait, so nothing may change its balances on the
        // server while the app catches up.
        const QJsonObject account = Account();
        const int coins = account["balances"]["coin"].toInt();
        const int gems = account["balances"]["gem"].toInt();
        phone.UntilTrue(
            when + ": the balances are the server's",
            [&](const ScreenContents& screen) {
                return Shows(screen.Text("coinBalance"), coins) && Shows(screen.Text("gemBalance"), gems);
            },
            20);
        // Compared once and without waiting, as the balances have just shown that the app has the
        // account's data.
        EXPECT_EQ(phone.Text("playerName"), account["name"].toString()) << when.toStdString();
    }

    /// Claims the free coins. A reward shown must be one that the server paid, and the balance shown one that it had.
    void ClaimFreeCoins(int coinsBefore, const QString& when) {
        if (!phone.TapIfThere("dailyButton"))
            return;
        phone.Wait(2);
        if (phone.TapIfThere("freeCoins"))
            phone.Wait(3);
        // Read before the reward is collected, so that the popup is judged by what the server had
        // already paid when it was on show.
        const int coinsNow = Coins();
        if (phone.Has("rewardCollect")) {
            EXPECT_GT(coinsNow, coinsBefore) << when.toStdString() << ": a reward that the server did not pay";
            phone.TapIfThere("rewardCollect");
            phone.Wait(3);
        }
        for (const char* control : {"dailyPanelClose", "alertCancel", "homeTab"})
            phone.TapIfThere(control);
        phone.Wait(1);
        // One look serves both the check that the balance is there and its text, so the two cannot
        // come from different screens.
        const ScreenContents screen = phone.Look();
        if (screen.Has("coinBalance")) {
            const QString shown = screen.Text("coinBalance");
            // Either amount will do, since a bad reply may leave the app with the older one. A
            // third amount would be one that the server never had.
            EXPECT_TRUE(Shows(shown, coinsBefore) || Shows(shown, coinsNow))
                << when.toStdString() << ": " << shown.toStdString() << " coins shown, the server had " << coinsBefore
                << " and then " << coinsNow;
        }
    }

    // The server is declared before the phone because the phone needs its address at the start,
    // and so that it outlives the phone at the end.
    LocalServer server;
    Phone phone{{.server = server.Url()}};
};

} // namespace

TEST_F(Damage, BadRepliesToEveryRouteBreakNothing) {
    Budget budget("replies", 200, 25);
    // Taken before any reply is spoiled, so that the list comes from a tour in which the pages
    // worked.
    const QStringList routes = RoutesCalled(server);
    budget.Note("routes", routes.size());
    ExpectTheTruth("before");

    // Every route at once with each kind of bad reply, then each route alone with each in turn.
    QList<std::pair<QString, QString>> rounds;
    // These rounds come first, so that even a budget of eight rounds has put each kind of bad
    // reply before the whole app.
    for (const QString& how : badReplies)
        rounds.append({"/", how});
    // The route changes from one round to the next, so a budget that ends early has touched many
    // routes instead of dwelling on the first.
    for (int index = 0; index < routes.size() * int(badReplies.size()); ++index)
        rounds.append({routes[index % routes.size()], badReplies[(index / routes.size() + index) % badReplies.size()]});

    for (const auto& [route, how] : rounds) {
        if (!budget.Left())
            break;
        budget.Done();
        const QString when = how + " from " + route;
        SCOPED_TRACE(when.toStdString());
        try {
            // Makes the rewards ready again, as an earlier round may have claimed them and the
            // claim below needs something to ask for.
            server.Control("player", {{"id", server.NewestAccountId()}, {"rewardsReady", true}});
            const int coinsBefore = Coins();
            // The high count is meant to outlast all that the app asks for during the round,
            // repeats included. Setting it to 0 further down ends the failure.
            server.Control("fail", {{"route", route}, {"how", how}, {"times", 1000}});
            // Starting again under the failure makes the app load its data through the bad replies
            // instead of showing what it already had.
            phone.Restart();
            phone.Wait(8);
            Tour(phone);
            ClaimFreeCoins(coinsBefore, when);
            server.Control("fail", {{"route", route}, {"times", 0}});
            // The second start meets good replies again, so whatever is still wrong afterwards was
            // left behind by the bad ones.
            phone.Restart();
            Settle(phone);
            Tour(phone);
            ExpectTheTruth("after " + when);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            // The failure must be lifted here too, or it would spill into the next round. The app
            // may be stuck anywhere, so it is killed and started afresh.
            server.Control("fail", {{"route", route}, {"times", 0}});
            phone.Kill();
            phone.Start();
        }
    }
}

TEST_F(Damage, BadSocketMessagesBreakNothing) {
    Budget budget("messages", 400, 15);
    const QStringList presence{"se_presence_list",      "se_presence_updated", "se_friend_joined",
                               "se_friend_received",    "se_friend_accepted",  "se_friend_rejected",
                               "se_friend_blocked",     "se_friend_removed",   "se_friend_request_cancelled",
                               "se_invite_requested",   "se_invite_accepted",  "se_invite_rejected",
                               "se_achievement_claimed"};
    // Wraps an array in another 400 times, to try how the app reads very deep data.
    QJsonValue nested = QJsonArray();
    for (int depth = 0; depth < 400; ++depth)
        nested = QJsonArray{nested};
    const QJsonValue huge = QString(2 * 1024 * 1024, 'x');
    // Uses field names that the messages may carry, but with the wrong type or an impossible
    // number, so that reading gets as far as the single fields.
    const QJsonObject typed{
        {"index", "one"}, {"dice", QJsonArray{}}, {"players", 7}, {"roomPlayers", "x"}, {"playerData", QJsonObject{}},
        {"pawnPos", "x"}, {"id", QJsonObject{}},  {"roomId", -1}, {"seat", 99},         {"actionIndex", "a"}};
    const QList<QJsonValue> shapes{
        QJsonValue(), "",  0, -1, 2147483647, "text", QJsonArray{}, QJsonObject{}, typed, QJsonArray{typed, typed},
        nested,       huge};

    for (const auto& [socket, events] :
         {std::pair{QString("gameplay"), gameplayEvents}, {QString("presence"), presence}}) {
        for (const QString& event : events) {
            for (const QJsonValue& data : shapes) {
                // Leaves only the innermost loop. The events that remain are still walked through,
                // without a push but with the check that the app runs.
                if (!budget.Left())
                    break;
                budget.Done();
                server.Control("push", {{"socket", socket}, {"event", event}, {"data", data}});
                phone.Wait(0.2);
            }
            phone.Wait(1);
            // Asked after each event rather than at the end, so that the failure names the message
            // that ended the app.
            ASSERT_FALSE(phone.ExitCode()) << "The app ended after bad " << event.toStdString();
        }
    }
    Tour(phone);
    Settle(phone);
    ExpectTheTruth("after the messages");

    // Some messages may have raised alerts. They are answered first, because the check below takes
    // any alert text as a sign that the session was ended.
    for (int alert = 0; alert < 20 && phone.TapIfThere("alertYes"); ++alert)
        phone.Wait(1);
    // Unreadable, it is ignored; readable, it ends the session, and the same device then finds its account again.
    for (const QJsonValue& data : {QJsonValue(typed), nested})
        server.Control("push", {{"socket", "gameplay"}, {"event", "new_login_detected"}, {"data", data}});
    // Gives a wrongly raised alert time to appear. Without the wait the check could pass merely by
    // being too early.
    phone.Wait(2);
    EXPECT_FALSE(phone.Has("alertText"));
    server.Control("push", {{"socket", "gameplay"}, {"event", "new_login_detected"}, {"data", huge}});
    phone.UntilText("alertText", "Another device login detected");
    phone.Tap("alertYes");
    LogInAsGuest(phone);
    Settle(phone);
    ExpectTheTruth("after logging in again");
}

TEST_F(Damage, EveryDamagedStoredKeyBreaksNothing) {
    // A match under way and a bought item leave their keys too.
    phone.Tap("inventoryTab");
    // Plain taps are used here, unlike in the tour, because each step must succeed for the bought
    // item to leave its key.
    phone.Tap("inventoryCategory_0");
    for (const char* control : {"item_rocket.pawn", "itemBuy", "itemRewardOk", "itemUse", "itemPreviewClose"})
        phone.Tap(control);
    phone.Tap("homeTab");
    StartComputerMatch(phone, Game::Ludo, 2, 1);
    // Plays for a while, so that the stored match is one under way and not one that has only just
    // been set up.
    for (int glance = 0; glance < 12; ++glance) {
        TakeTurnStep(phone, phone.Look());
        phone.Wait(1);
    }
    // The app has to be gone before its file is read and rewritten, or it could write its own
    // settings over the damaged ones.
    phone.Quit();

    const QString file = QDir(phone.DataFolder()).filePath("preferences.ini");
    QFile good(file);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Kept byte for byte and written back before every round, so that only one key is damaged at a
    // time and the damage does not add up.
    const QByteArray goodText = good.readAll();
    good.close();
    QStringList keys;
    {
        // The block closes the settings before the file is used again. The blocks in the loop do
        // the same: QSettings writes its changes at the latest when it is destroyed, and that must
        // happen before the app starts.
        QSettings settings(file, QSettings::IniFormat);
        keys = settings.allKeys();
    }
    const QStringList damage{"",
                             "{\"half\": [of",
                             "-1",
                             "99999999999999999999",
                             "[" + QString(5000, '[') + "]",
                             QString(200'000, 'x'),
                             "\u0000\u0001",
                             "true"};
    // One round for each pair of key and value, so 30 keys and 8 values make 240, unless the
    // environment sets another count or the time runs out.
    Budget budget("keys", int(keys.size() * damage.size()), 20);
    budget.Note("keys", keys.size());
    for (int round = 0; budget.Left(); ++round, budget.Done()) {
        // The key changes with every round, so each one has been damaged once before any comes up
        // a second time.
        const QString& key = keys[round % keys.size()];
        const QString bad = damage[(round / keys.size() + round) % damage.size()];
        // Shortened because one of the values is 200,000 characters long.
        SCOPED_TRACE(QString("%1 = \"%2\"").arg(key, bad.left(20)).toStdString());
        {
            QFile restored(file);
            ASSERT_TRUE(restored.open(QIODevice::WriteOnly | QIODevice::Truncate));
            restored.write(goodText);
        }
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(key, bad);
        }
        try {
            phone.Start();
            // Damage to a key of the login may rightly lead to the login screen, so that is
            // accepted as well as the menu.
            phone.UntilTrue(
                "a screen to start from",
                [](const ScreenContents& screen) { return screen.scene == 2 || screen.Has("guestLogin"); }, 60);
            // ExpectTheTruth compares with the first account on the server, so this login has to
            // lead the same device back to that account and not to a new one.
            if (phone.Has("guestLogin") && phone.Look().scene != 2)
                LogInAsGuest(phone);
            Settle(phone);
            ExpectTheTruth("with " + key + " damaged");
            // The saved match goes on, or is offered no more; either way a match can be played.
            OpenComputerSetup(phone, Game::Ludo);
            phone.Wait(1);
            // Play is tapped only if there is no match to resume.
            phone.TapIfThere("resumeGame") || phone.TapIfThere("play");
            ReachMatch(phone);
            phone.Quit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            // The next round rewrites the file and starts the app, so the app must not be left
            // running after a failure.
            phone.Kill();
        }
    }
}

TEST(DamageInAMatch, BadGameplayMessagesNeitherBreakNorTrapAMatch) {
    Budget budget("match_messages", 300, 10);
    // Server and phone get the same speed, so that their waits and time limits still fit together.
    constexpr double speed = 4;
    LocalServer server({.speed = speed});
    server.Control("rewards", {{"dailyPaused", true}});
    server.Control("timing", {{"fillWait", 500}, {"quickFillWait", 500}});
    Phone phone({.server = server.Url(), .speed = speed});
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.Tap("onlineMode");
    phone.Tap("players_2");
    phone.Tap("play");
    // Messages sent too early would meet the menu or the change of scenes. The match counts as
    // shown once its pause button is there and the transition is over.
    phone.UntilTrue("a match is shown", [](const ScreenContents& screen) {
        return screen.scene > 2 && screen.Has("pause") && !screen.Has("transition");
    });

    const QJsonObject typed{{"index", "one"},     {"dice", QJsonArray{}},        {"players", 7},
                            {"roomPlayers", "x"}, {"playerData", QJsonObject{}}, {"pawnPos", "x"},
                            {"actionIndex", "a"}, {"interactionState", 9},       {"coinPercentage", "x"},
                            {"pawnIndex", 99}};
    // The field types are mostly the expected ones here, but the values cannot be: a die of 700,
    // negative indexes, six players in a match for two. This gets past checks that look at the
    // type alone.
    const QJsonObject outOfRange{{"index", 99},
                                 {"dice", 700},
                                 {"actionIndex", -5},
                                 {"pawnIndex", -3},
                                 {"pawnBoardIndex", 1000},
                                 {"players", QJsonArray{QJsonObject{{"id", "x"}}}},
                                 {"playerData", QJsonArray{QJsonObject{{"pawnPos", QJsonArray{-9, 900}}}}},
                                 {"roomPlayers", QJsonArray{"1", "2", "3", "4", "5", "6"}}};
    const QList<QJsonValue> shapes{QJsonValue(),
                                   "",
                                   7,
                                   QJsonArray{},
                                   QJsonObject{},
                                   typed,
                                   outOfRange,
                                   QJsonArray{outOfRange},
                                   QString(1024 * 1024, 'x')};
    // Going through all 22 events with 9 shapes takes 198 messages, so the default of 300 reaches
    // into a second pass, when the match has moved on.
    for (int round = 0; budget.Left(); ++round) {
        for (const QString& event : gameplayEvents) {
            for (const QJsonValue& data : shapes) {
                if (!budget.Left())
                    break;
                budget.Done();
                server.Control("push", {{"socket", "gameplay"}, {"event", event}, {"data", data}});
                phone.Wait(0.05);
            }
            ASSERT_FALSE(phone.ExitCode()) << "The app ended after bad " << event.toStdString();
            // A step is played between events, so that the match advances and the messages meet it
            // at different points of a turn.
            TakeTurnStep(phone, phone.Look());
        }
    }
    // A person can still leave, from the match or from its result.
    QStringList taps;
    // An empty result means that the menu was reached. Otherwise it tells where the way ended, and
    // the taps collected on the way go into the failure message.
    const QString stuck = FindTheWayBack(phone, taps);
    EXPECT_TRUE(stuck.isEmpty()) << "No way back to the menu from: " << stuck.toStdString() << " after "
                                 << taps.join(" / ").toStdString();
}
