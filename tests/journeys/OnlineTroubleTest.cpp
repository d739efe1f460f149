/*
 * Plays online matches between two phones on one local server and compares what the screens show
 * with what the server holds. The fixture stretches the server's waits, so a match moves on
 * through the taps of the tests; Meet scripts pawns and dice, brings both players into one room
 * and notes ana's seat. Server seats and screen seats are numbered differently, so helpers
 * translate each phone's view into server seats before two views are compared. The last two tests
 * need no opponent: they set up the server's side directly and watch one phone.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

#include <QDir>

namespace {

constexpr double speed = 4;
constexpr int never = 3'600'000;
// A pawn placed here has finished, so the other pawn of its seat decides when the match ends.
constexpr int lastCell = 999;

QJsonArray ToJson(const QList<int>& numbers) {
    QJsonArray array;
    for (const int number : numbers)
        array.append(number);
    return array;
}

struct Player : Phone {
    explicit Player(const LocalServer& server) : Phone({.server = server.Url(), .speed = speed}) {
        LogInAsGuest(*this);
        UntilGone("connectButton");
        // The newest account is this player's only while nobody else logs in between the login
        // above and this call, so players must be built one after another.
        id = server.NewestAccountId();
        name = Text("playerName");
    }

    void Search() {
        if (!Has("classicLogo"))
            Tap("gameSwitch");
        Until("classicLogo");
        Tap("onlineMode");
        Tap("players_2");
        Tap("play");
    }

    QString id;
    QString name;
};

/// Two people in a public match of snakes and ladders. No computer takes a seat, and no turn ends by itself.
class OnlineOpponents : public testing::Test {
protected:
    OnlineOpponents() {
        server.Control("timing",
                       {{"turnTime", never}, {"fillWait", never}, {"quickFillWait", never}, {"absentWait", never}});
    }

    void Meet(const QList<QList<int>>& cells, const QList<int>& dice) {
        // The script comes first, so that it is in place when the room is made. The match must be
        // shown on both phones before the rooms are read, and index 0 relies on this being the
        // single room. Ben's seat is then 1 - anaSeat.
        Script(cells, dice);
        ana.Search();
        ana.Until("matchmaking");
        ben.Search();
        ReachMatch(ana);
        ReachMatch(ben);
        const QJsonArray order = server.Control("rooms")[0]["room"]["roomPlayers"].toArray();
        anaSeat = order[0].toString() == ana.id ? 0 : 1;
    }

    /// Both play until both see the result.
    void PlayBothToResult() {
        // Steps of 0.5 up to 300 give at most 600 rounds; time spent on looks and taps is not
        // counted. One wait on ana's phone paces both.
        for (double played = 0; played < 300; played += 0.5) {
            const ScreenContents first = ana.Look(), second = ben.Look();
            if (first.Has("resultPanel") && second.Has("resultPanel"))
                return;
            TakeTurnStep(ana, first);
            TakeTurnStep(ben, second);
            ana.Wait(0.5);
        }
        throw std::runtime_error("The match did not end in time");
    }

    void Script(const QList<QList<int>>& cells, const QList<int>& dice) const {
        QJsonArray pawns;
        for (const QList<int>& seat : cells)
            pawns.append(ToJson(seat));
        server.Control("positions", {{"pawns", pawns}});
        server.Control("dice", {{"values", ToJson(dice)}});
    }

    int ServerCoins(const Player& player) const {
        return server.Control("player", {{"id", player.id}})["balances"]["coin"].toInt();
    }

    /// The local seat that shows a server seat: the own one is always at the bottom.
    static int LocalSeat(int serverSeat, int ownSeat) { return serverSeat == ownSeat ? 0 : 1; }

    /// The server seat whose turn a phone shows, or -1 between turns.
    static int TurnOf(const ScreenContents& screen, int ownSeat) {
        for (const int serverSeat : {0, 1}) {
            // With own seat 1, server seat 0 is looked up as turnSeat_1 and server seat 1 as
            // turnSeat_0, so both phones name the same player by the same number.
            if (screen.Has(QString("turnSeat_%1").arg(LocalSeat(serverSeat, ownSeat))))
                return serverSeat;
        }
        return -1;
    }

    /// Where each pawn stands on the screen, by server seat and pawn number.
    static QMap<QString, QPoint> Pawns(const ScreenContents& screen, int ownSeat) {
        QMap<QString, QPoint> places;
        for (const int serverSeat : {0, 1}) {
            for (const int pawn : {0, 1}) {
                // A pawn that is not on the screen gets no entry, so the comparison of keys in
                // ExpectSamePlaces notices it.
                if (const auto* item = screen.Find(QString("pawn_%1_%2").arg(LocalSeat(serverSeat, ownSeat)).arg(pawn)))
                    places[QString("%1/%2").arg(serverSeat).arg(pawn)] = item->bounds.center();
            }
        }
        return places;
    }

    // The keys are compared first because a missing pawn would otherwise read as the point 0,0. A
    // difference of 7 across and 5 down adds up to 12 and still passes; one more fails.
    static void ExpectSamePlaces(const QMap<QString, QPoint>& one, const QMap<QString, QPoint>& other, int turn) {
        ASSERT_EQ(one.keys(), other.keys()) << "turn " << turn;
        for (const QString& pawn : one.keys())
            EXPECT_LE((one[pawn] - other[pawn]).manhattanLength(), 12)
                << "pawn " << pawn.toStdString() << " after turn " << turn;
    }

    // Declared before the players, who take its address while they are built; it is also destroyed
    // after them.
    LocalServer server{{.speed = speed}};
    Player ana{server}, ben{server};
    int anaSeat = 0;
};

TEST_F(OnlineOpponents, SeeTheSameBoardAfterEveryTurnAndOnlyTheWinnerIsPaid) {
    const int before = ServerCoins(ana);
    ASSERT_EQ(ServerCoins(ben), before);
    Meet({{lastCell, 90}, {lastCell, 91}}, {});

    // Compared whenever the player in turn may roll and nothing has moved on either phone for a moment.
    int compared = -1, turns = 0;
    QMap<QString, QPoint> anaBefore, benBefore;
    for (double played = 0; played < 600; played += 0.5) {
        const ScreenContents first = ana.Look(), second = ben.Look();
        if (first.Has("resultPanel") && second.Has("resultPanel"))
            break;
        const QMap<QString, QPoint> anaNow = Pawns(first, anaSeat), benNow = Pawns(second, 1 - anaSeat);
        // std::exchange hands back the stored places and keeps the new ones. The first look meets
        // an empty map, so a board with pawns is not yet at rest then.
        const bool atRest = anaNow == std::exchange(anaBefore, anaNow) && benNow == std::exchange(benBefore, benNow);
        const int turn = TurnOf(first, anaSeat);
        const bool mayRoll =
            turn >= 0 && turn == TurnOf(second, 1 - anaSeat) && (turn == anaSeat ? first : second).IsEnabled("die");
        // The count of rolls tells one turn from the next. The value in compared starts below
        // zero, so the opening board with 0 rolls is checked too. While a new count waits for its
        // comparison nobody taps, so the pawns can come to rest before they are compared.
        const auto actions = server.Received({{"event", "on_dice_rolled"}}).size();
        if (mayRoll && actions != compared) {
            if (atRest) {
                compared = int(actions);
                ++turns;
                ExpectSamePlaces(anaNow, benNow, turns);
            }
        } else {
            TakeTurnStep(ana, first);
            TakeTurnStep(ben, second);
        }
        ana.Wait(0.5);
    }
    ASSERT_TRUE(ana.Has("resultPanel"));
    EXPECT_GE(turns, 3);

    const bool anaWon = ServerCoins(ana) > before;
    Player& winner = anaWon ? ana : ben;
    Player& loser = anaWon ? ben : ana;
    const int won = ServerCoins(winner), lost = ServerCoins(loser);
    EXPECT_GT(won, before);
    EXPECT_LT(lost, before);

    for (Player* player : {&ana, &ben}) {
        player->Tap("resultHome");
        ReachMenu(*player);
        // The restart tries whether the balance holds through a new start, and a second payment on
        // the way would show in the last check.
        player->Restart();
        ReachMenu(*player);
    }
    winner.UntilText("coinBalance", QString::number(won));
    loser.UntilText("coinBalance", QString::number(lost));
    EXPECT_EQ(ServerCoins(winner), won) << "paid once";
}

TEST_F(OnlineOpponents, BothAskForARematchAndPlayAgainWithTheSameStake) {
    // The first seat finishes on the third turn.
    const QList<QList<int>> nearTheEnd = {{lastCell, 95}, {lastCell, 90}};
    // The first seat goes from 95 to 96, the other from 90 to 91, and the 4 takes the first from
    // 96 to 100.
    Meet(nearTheEnd, {1, 1, 4});
    const QString firstRoom = server.Control("rooms")[0]["room"]["roomName"].toString();
    const int stake = server.Received({{"event", "join"}}).first()["data"]["coins"].toInt();
    PlayBothToResult();

    Script(nearTheEnd, {1, 1, 4});
    for (Player* player : {&ana, &ben})
        player->Tap("resultRestart");
    // The way back to the menu is covered; the cover says what it waits for, or the menu's own wait shows.
    bool toldOfTheRematch = false;
    ana.UntilTrue("the search for the rematch is shown", [&toldOfTheRematch](const ScreenContents& screen) {
        // The caption can be gone by the time the matchmaking shows, so one sighting is remembered
        // across the looks.
        toldOfTheRematch = toldOfTheRematch || screen.Text("transitionCaption") == "Preparing the rematch" ||
                           (screen.Has("rematchPanel") && !screen.Has("transition"));
        return screen.Has("matchmaking");
    });
    EXPECT_TRUE(toldOfTheRematch);
    ana.Command("ready matchmaking 30");
    ana.Shot(QDir::temp().filePath("online-rematch.png"));
    ReachMatch(ana);
    ReachMatch(ben);
    EXPECT_FALSE(ana.Has("rematchPanel"));
    const QJsonArray rooms = server.Control("rooms").toArray();
    ASSERT_EQ(rooms.size(), 1) << "The finished room is gone";
    EXPECT_NE(rooms.first()["room"]["roomName"].toString(), firstRoom);
    const QJsonArray joins = server.Received({{"event", "join"}});
    ASSERT_EQ(joins.size(), 4);
    for (const QJsonValue& join : joins)
        EXPECT_EQ(join["data"]["coins"].toInt(), stake);
    PlayBothToResult();
}

TEST_F(OnlineOpponents, ATapOnTheOpponentsSeatOpensTheirCard) {
    Meet({{10, 20}, {30, 40}}, {});
    ana.Tap("seatPortrait_1");
    ana.Until("card");
    ana.Wait(1);
    EXPECT_EQ(ana.Text("cardName"), ana.Text("playerName_1"));
    ana.Shot(QDir::temp().filePath("online-seat-card.png"));
}

TEST_F(OnlineOpponents, WhenTheOpponentLeavesTheOneWhoStaysWins) {
    // No pawn is near the end and nobody takes a turn, so the result can come only from ben's
    // leaving.
    Meet({{10, 20}, {30, 40}}, {});
    ben.Tap("pause");
    ben.Tap("exitMatch");
    ben.Tap("exitYes");
    ReachMenu(ben);
    ana.Until("resultPanel", 60);
    EXPECT_TRUE(ana.Text("resultWinner").contains(ana.name)) << ana.Text("resultWinner").toStdString();
}

TEST_F(OnlineOpponents, ALoginOnAnotherDeviceSendsTheFirstOneBackToTheStart) {
    // A copy of the data folder is the same device, and so the same account.
    Player& first = ana;
    ben.Kill();
    QDir copy(ben.DataFolder());
    // QFile::copy does not overwrite, so ben's own files have to go first, and his game is stopped
    // before its folder changes. Files in subfolders are not copied.
    copy.removeRecursively();
    QDir().mkpath(ben.DataFolder());
    for (const QString& file : QDir(first.DataFolder()).entryList(QDir::Files))
        QFile::copy(first.DataFolder() + "/" + file, ben.DataFolder() + "/" + file);
    ben.Start();
    ReachMenu(ben);
    first.UntilText("alertText", "Another device login detected", 60);
    first.Tap("alertYes");
    first.Until("guestLogin", 60);
}

TEST(Results, AWinThatIsAnnouncedInTheMenuIsStillPaidAndCounted) {
    LocalServer server{{.speed = speed}};
    Player ana{server};
    const int coins = ana.Text("coinBalance").toInt();
    // Ana stands first in players, so her share is the first one: 200 times 0.75 is 150, the
    // amount expected on top of her coins.
    const QJsonObject reward{{"players", QJsonArray{ana.id, "1002"}},
                             {"totalMoney", 200},
                             {"coinPercentage", QJsonArray{0.75, 0.25}},
                             {"winnerXP", 40}};
    server.Control(
        "push",
        {{"socket", "gameplay"}, {"event", "on_game_complete"}, {"data", QJsonObject{{"gameFinishReward", reward}}}});
    ana.UntilText("coinBalance", QString::number(coins + 150));
    ana.Tap("profileButton");
    ana.UntilText("ownGamesWon", "1");
    EXPECT_EQ(ana.Text("ownGamesPlayed"), "1");
}

TEST(Stakes, TooFewCoinsForTheStakeOfferCoinsInsteadOfASearch) {
    LocalServer server{{.speed = speed}};
    Player ana{server};
    server.Control("player", {{"id", ana.id}, {"coin", 20}});
    // The restart and the wait for 20 make sure that the phone knows the new balance before the
    // search.
    ana.Restart();
    ReachMenu(ana);
    ana.UntilText("coinBalance", "20");
    ana.Search();
    ana.Until("fundsAlert");
    EXPECT_FALSE(ana.Has("matchmaking"));
    EXPECT_TRUE(server.Received({{"event", "join"}}).isEmpty());
}

} // namespace
