/*
 * Plays online matches between one or more phones and a local server, with positions and dice set
 * in advance where the course of the match matters. Control changes how the server behaves: its
 * waits, dropped sockets, silence, and messages pushed or repeated. The outcome is then read from
 * the screen, from the messages that the server received, and from the rooms and accounts it
 * holds. Positions and dice are set before the search, as Start does; a test that has to watch the
 * search itself calls Script and Search separately.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

#include <QDir>
#include <QImage>

namespace {

// The server and the fixture's phone share this factor, so that their waits keep their proportion
// to each other.
constexpr double speed = 4;
// An hour in milliseconds, for a wait that is not meant to run out during a test.
constexpr int never = 3'600'000;
// Marks a pawn that has already finished: a seat with three of these and one other cell has a
// single pawn left to bring in.
constexpr int lastCell = 999;
// The place of a pawn that has not entered the board or has been captured.
constexpr int home = -1;

using Cells = QList<QList<int>>; ///< By server seat, then by pawn.

QJsonArray ToJson(const QList<int>& numbers) {
    QJsonArray array;
    for (const int number : numbers)
        array.append(number);
    return array;
}

/// A phone in an online match. The server never acts for a person, so a match only gets on by what the phones send. It
/// does act, late, for a computer seat, because a phone that lags behind leaves a request unanswered.
class OnlineMatch : public testing::Test {
protected:
    // The server and the phone are already built when this body runs. The waits are set before the
    // login, and the last line holds each test back until the phone is connected, which a search
    // needs.
    OnlineMatch() {
        server.Control("timing",
                       {{"turnTime", never}, {"answerWait", 20'000}, {"absentWait", never}, {"fillWait", 500}});
        LogInAsGuest(phone);
        phone.UntilGone("connectButton");
    }

    // The dice form one queue for the whole match, whoever rolls: {2, 4, 3} gives the first roll a
    // 2 and the next a 4. A seat may list fewer pawns than it has, even none, and an empty dice
    // list prescribes no throws.
    void Script(const Cells& cells, const QList<int>& dice) {
        QJsonArray pawns;
        for (const QList<int>& seat : cells)
            pawns.append(ToJson(seat));
        server.Control("positions", {{"pawns", pawns}});
        server.Control("dice", {{"values", ToJson(dice)}});
    }

    static void Search(Phone& player, Game game, int seats = 2) {
        const QString logo = game == Game::Ludo ? "ludoLogo" : "classicLogo";
        // The switch changes to the other game, so it is tapped only when the wanted logo is
        // missing; a blind tap could lead away from the right game.
        if (!player.Has(logo))
            player.Tap("gameSwitch");
        player.Until(logo);
        player.Tap("onlineMode");
        player.Tap(QString("players_%1").arg(seats));
        player.Tap("play");
    }

    void Start(Game game, const Cells& cells, const QList<int>& dice, int seats = 2) {
        // The script goes first, so that it is in place when the search brings the room about.
        Script(cells, dice);
        Search(phone, game, seats);
        ReachMatch(phone);
    }

    /// Players who have logged in look for a Ludo match of their number.
    static void SearchTogether(const QList<Phone*>& players) {
        // One at a time: each is seen waiting before the next begins, so that they join in the
        // order of the list and the first row of a script belongs to the first phone.
        for (Phone* player : players) {
            player->UntilGone("connectButton");
            Search(*player, Game::Ludo, int(players.size()));
            player->Until("matchmaking");
        }
    }

    /// The cells from which the moves that the phone sent as `event` began.
    QList<int> MovesSent(const QString& event) const {
        // Listed in the order received, so for a single pawn the list also shows where each move
        // led: 69 followed by 92 means that the first move ended on 92.
        QList<int> cells;
        for (const QJsonValue& message : server.Received({{"event", event}}))
            cells.append(message["data"]["pawnBoardIndex"].toInt());
        return cells;
    }

    void PlayToWin() {
        // Stops at the result panel whoever has won; it is the scripted dice that make the phone
        // the winner.
        PlayUntil(
            phone, [](const ScreenContents& screen) { return screen.Has("resultPanel"); }, 120);
    }

    /// An alert about the connection shows without the wait card or the banner behind it.
    void ExpectTheAlertAlone() {
        // A card or banner that came a little after the alert would escape an immediate look.
        phone.Wait(1);
        const ScreenContents screen = phone.Look();
        EXPECT_TRUE(screen.Has("alertText"));
        EXPECT_FALSE(screen.Has("reconnectingPanel"));
        EXPECT_FALSE(screen.Has("disconnectedNotice"));
    }

    // The server must stay above the phone: members are built in this order, and the phone's
    // initializer asks the server for its address.
    LocalServer server{{.speed = speed}};
    Phone phone{{.server = server.Url(), .speed = speed}};
};

TEST_F(OnlineMatch, ALadderAndACaptureLeadToTheWinOverAComputerSeat) {
    // The phone's 2 takes 69 to 71, where the ladder leads to 92. The computer's 4 moves 10, as 95
    // would go to 99. The phone's 3 takes 92 to 95 and captures the pawn there, which earns
    // another roll, and the 5 ends on 100.
    Start(Game::Classic, {{lastCell, 69}, {95, 10}}, {2, 4, 3, 5});
    PlayToWin();
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>({69, 92, 95}));
    EXPECT_EQ(MovesSent("on_bot_moved_pawn"), QList<int>({10})) << "The other pawn would meet a snake";
}

TEST_F(OnlineMatch, AWinThatTheServerAnnouncesAgainIsPaidOnce) {
    Start(Game::Classic, {{lastCell, 69}, {95, 10}}, {2, 4, 3, 5});
    PlayToWin();
    const QJsonObject gameplay{{"socket", "gameplay"}, {"event", "on_game_complete"}};
    // Sent once with the result still open and once more from the menu, where the match is already
    // behind the player.
    server.Control("repeat", gameplay);
    phone.Wait(2);
    phone.Tap("resultHome");
    ReachMenu(phone);
    server.Control("repeat", gameplay);
    phone.Wait(3);
    const int coins = server.Control("accounts").toArray().last()["balances"]["coin"].toInt();
    // The server's own balance is the measure: a prize added twice on the phone would show as a
    // higher number.
    EXPECT_EQ(phone.Text("coinBalance"), QString::number(coins));
}

TEST_F(OnlineMatch, ANewGuestsFirstMatchSeatsThemUnderTheirOwnNameAndPicture) {
    // Read in the menu, before the match replaces it, to have something to compare the seat with.
    const QString name = phone.Text("playerName"), picture = phone.Text("playerAvatar");
    ASSERT_FALSE(name.isEmpty() || picture.isEmpty());
    Start(Game::Ludo, {{10, 20}, {10, 20}}, {1});
    phone.UntilText("playerName_0", name);
    EXPECT_EQ(phone.Text("seatPicture_0"), picture);
    EXPECT_NE(phone.Text("playerName_2"), name); // Across the board.
}

TEST_F(OnlineMatch, APawnChoiceInLudoOutlivesALostConnection) {
    // With a throw of 1 both 55 and 56 can move, so the player has a choice to make, and that is
    // the moment the connection is lost.
    Start(Game::Ludo, {{lastCell, lastCell, 55, 56}, {10, 20}}, QList<int>(8, 1));
    PlayUntil(
        phone,
        [&](const ScreenContents&) {
            return !server.Received({{"event", "on_dice_rolled"}}).isEmpty();
        },
        120);
    // A dropped socket leaves the network up, so the phone can rejoin without help.
    server.Control("drop");
    phone.UntilTrue("the phone has rejoined", [&](const ScreenContents&) {
        return !server.Received({{"event", "reconnect_to_game"}}).isEmpty();
    });

    // Without a network it cannot, and the player has to be told.
    phone.SetNetwork(false);
    phone.UntilText("alertText", "The connection to the server was lost. Do you want to reconnect?");
    ExpectTheAlertAlone();
    phone.SetNetwork(true);
    // Nobody answers the alert: it has to go by itself once the network is back.
    phone.UntilGone("alertText");
    PlayToWin();
}

TEST_F(OnlineMatch, AnAdventureIsPlayedToTheResult) {
    // The first throw takes 35 to 38, and the next move starts from 49, so the pawn was carried on
    // from there. The 6 then leads from 49 to 55.
    Script({{lastCell, 35}, {10, 20}}, {3, 2, 6, 5});
    // A size picked for the other games does not carry over.
    phone.Tap("onlineMode");
    // Chosen and then left by the back button, so that a remembered 4 would turn up in the join
    // message below.
    phone.Tap("players_4");
    phone.Tap("onlineSetupBack");
    phone.Tap("adventureWindowButton");
    phone.Tap("adventureOnlineMode");
    phone.Tap("play");
    ReachMatch(phone);
    PlayToWin();
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>({35, 49, 55}));
    EXPECT_EQ(server.Received({{"event", "join"}}).first()["data"]["maxPlayers"].toInt(), 2);
}

TEST_F(OnlineMatch, ThreePlayersOfLudoAgreeOnACapture) {
    // Both waits are stretched so that the server does not put computers in the seats before all
    // three phones have joined.
    server.Control("timing", {{"fillWait", never}, {"quickFillWait", never}});
    // The second seat's cell 20 is the first seat's cell 7. The third seat rolls in between.
    Script({{4, lastCell, lastCell, lastCell}, {20}, {}}, {3, 1, 2, 6, 2});
    Phone second{{.server = server.Url(), .speed = speed}}, third{{.server = server.Url(), .speed = speed}};
    LogInAsGuest(second);
    LogInAsGuest(third);
    SearchTogether({&phone, &second, &third});
    phone.UntilTrue(
        "the captured pawn has entered and moved again",
        [&](const ScreenContents&) {
            // No phone plays for another person, so each gets its chance at every look; otherwise
            // the match would stop at the first seat left out.
            for (Phone* player : {&phone, &second, &third})
                TakeTurnStep(*player, player->Look());
            return MovesSent("on_pawn_moved").size() >= 4;
        },
        120);
    // Only the beginning is compared, as a further move may have been sent by the time the count
    // is looked at.
    EXPECT_EQ(MovesSent("on_pawn_moved").first(4), QList<int>({4, 7, home, 1}));
}

TEST_F(OnlineMatch, ThreePlayersOfLudoPlayToTheEndAndAgreeOnTheRanking) {
    server.Control("timing", {{"fillWait", never}, {"quickFillWait", never}});
    // Each has one pawn left to bring home, by an exact throw.
    Script({{lastCell, lastCell, lastCell, 46}, {lastCell, lastCell, lastCell, 47}, {lastCell, lastCell, lastCell, 48}},
           {});
    Phone second{{.server = server.Url(), .speed = speed}}, third{{.server = server.Url(), .speed = speed}};
    LogInAsGuest(second);
    LogInAsGuest(third);
    // Taken after the logins, so that all three accounts exist, and before the searches, so that
    // no stake has been paid yet.
    const QJsonArray before = server.Control("accounts").toArray();
    const QList<Phone*> players = {&phone, &second, &third};
    SearchTogether(players);
    phone.UntilTrue(
        "all three see the result",
        [&](const ScreenContents&) {
            bool over = true;
            for (Phone* player : players) {
                const ScreenContents screen = player->Look();
                // Goes through all the phones even when one is not done, because the step below
                // has to be offered to each of them.
                over = over && screen.Has("resultPanel");
                TakeTurnStep(*player, screen);
            }
            return over;
        },
        600);
    phone.Wait(3);
    phone.Shot(QDir::temp().filePath("online-three-phones.png"));
    const int stake = server.Received({{"event", "join"}}).first()["data"]["coins"].toInt();
    // The names in order of place, so equal lists mean that two phones agree on the whole ranking
    // and not just on the winner.
    const auto ranking = [](Phone& player) {
        QStringList names;
        for (int place = 0; place < 3; ++place)
            names.append(player.Text(QString("resultName_%1").arg(place)));
        return names;
    };
    EXPECT_EQ(ranking(second), ranking(phone));
    EXPECT_EQ(ranking(third), ranking(phone));
    // The winner alone gains, by the stakes of the other two.
    const QJsonArray after = server.Control("accounts").toArray();
    // The loop below reads three entries, so the test ends here if there are not that many.
    ASSERT_EQ(after.size(), 3);
    for (int account = 0; account < 3; ++account) {
        const QString name = after[account]["name"].toString();
        const int change = after[account]["balances"]["coin"].toInt() - before[account]["balances"]["coin"].toInt();
        // With a stake of 100 the winner has 200 more than before and the others 100 less each, so
        // the three changes add up to nothing.
        EXPECT_EQ(change, name == ranking(phone).first() ? 2 * stake : -stake) << name.toStdString();
    }
}

TEST_F(OnlineMatch, AMatchOfFourGoesOnAfterARestartAndAsksToContinueOnce) {
    const auto asksToContinue = [](const ScreenContents& screen) {
        return screen.Text("alertText") == "Do you wish to continue the last game?";
    };
    // The first 1 takes the phone from 95 to 96, the next three go to the computer seats, and the
    // 4 brings the phone to 100.
    Start(Game::Classic, {{lastCell, 95}, {10}, {20}, {32}}, {1, 1, 1, 1, 4}, 4);
    // The first move must have reached the server before the app is killed, or the list of moves
    // at the end would differ.
    PlayUntil(
        phone, [&](const ScreenContents&) { return !MovesSent("on_pawn_moved").isEmpty(); }, 120);
    phone.Kill();
    phone.Start();
    bool askedUnderTheCover = false;
    phone.UntilTrue("the player is asked to continue", [&](const ScreenContents& screen) {
        // Gathered over all the looks, since the cover may be gone again by the time the wait
        // ends.
        askedUnderTheCover = askedUnderTheCover || (asksToContinue(screen) && screen.Has("transition"));
        return asksToContinue(screen);
    });
    EXPECT_FALSE(askedUnderTheCover) << "The question opened while the change of scene still covered it";
    ReachMatch(phone);
    // The step reports whether it found something to do; with the question open there must be
    // nothing.
    EXPECT_FALSE(TakeTurnStep(phone, phone.Look())) << "tapped the board through the question";
    ASSERT_TRUE(asksToContinue(phone.Look()));
    phone.Tap("alertYes");
    // A second question also ends the play, so that it fails the check below instead of holding
    // the match up.
    PlayUntil(
        phone, [&](const ScreenContents& screen) { return screen.Has("resultPanel") || asksToContinue(screen); }, 120);
    EXPECT_FALSE(asksToContinue(phone.Look())) << "asked again while the match runs";
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>({95, 96}));
}

TEST_F(OnlineMatch, PlayGoesOnAfterCutsWhileWaitingToRollWhileWalkingAndWhileWatching) {
    // Shorter than in the fixture: a request for the computer seat may be lost in a cut, and the
    // server then has to answer it without a long delay.
    server.Control("timing", {{"answerWait", 2000}});
    // The first pawn rolls onto the ladder at 30, a long walk.
    Start(Game::Classic, {{26, 40}, {10}}, {4, 2});
    const auto count = [&](const QString& event) { return server.Received({{"event", event}}).size(); };
    // Takes the number of rejoins seen so far and waits for one more, so that each cut is over
    // before the test goes on. The three calls therefore pass 0, 1 and 2.
    const auto cut = [&](qsizetype rejoinsBefore) {
        server.Control("drop");
        phone.UntilTrue("the phone has rejoined",
                        [&](const ScreenContents&) { return count("reconnect_to_game") > rejoinsBefore; });
    };

    phone.UntilTrue("the phone may roll",
                    [](const ScreenContents& screen) { return screen.Has("turnSeat_0") && screen.IsEnabled("die"); });
    cut(0);
    phone.Tap("die");
    phone.Tap("pawn_0_0");
    // The report goes out while the pawn is still on its way, so the cut that follows falls into
    // the walk.
    phone.UntilTrue("the move is reported", [&](const ScreenContents&) { return count("on_pawn_moved") == 1; });
    cut(1);
    // Now it is the other seat's turn, and the phone only watches.
    phone.Until("turnSeat_1");
    cut(2);

    PlayUntil(
        phone, [&](const ScreenContents&) { return count("on_pawn_moved") >= 2; }, 120);
    // 26 and 4 is 30, the foot of the ladder, and the next move has to begin at 52.
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>({26, 52})) << "The next move starts at the top of the ladder";

    // Back from the background, the match waits a moment to be sure of its connection.
    phone.Command("background on");
    phone.Wait(2);
    phone.Command("background off");
    phone.Until("reconnectingPanel", 2);
    phone.UntilGone("reconnectingPanel", 10);
}

TEST_F(OnlineMatch, ASilentServerOffersRetryUntilItAnswersAndExitLeavesTheMatch) {
    // The phone gives up on a server that has said nothing for a turn and a second. A request for the computer seat
    // that the mute swallows is soon answered by the server itself.
    server.Control("timing", {{"turnTime", 8000}, {"answerWait", 2000}});
    Start(Game::Classic, {{20, 30}, {10}}, {});
    const auto rolls = [&] { return server.Received({{"event", "on_dice_rolled"}}).size(); };
    const auto untilSilenceIsNoticed = [&] {
        phone.UntilText("alertText", "No response from server", 20);
        phone.Shot(QDir::temp().filePath("online-silent-server.png"));
        ExpectTheAlertAlone();
    };
    phone.Until("die");
    // A muted server still records what it receives, which is how the rejoin request can be
    // counted during the silence.
    server.Control("mute");
    untilSilenceIsNoticed();
    phone.Tap("alertYes");
    phone.UntilGone("alertText");
    EXPECT_EQ(server.Received({{"event", "reconnect_to_game"}}).size(), 1) << "Retry asks to rejoin";
    // The first retry gets no answer either, so the offer has to come back.
    untilSilenceIsNoticed();

    // The server speaks again before the retry is tapped, so this time the request is answered.
    server.Control("mute", {{"on", false}});
    phone.Tap("alertYes");
    const auto before = rolls();
    // A further roll shows that the match itself has resumed, and not merely that the alert has
    // closed.
    PlayUntil(
        phone, [&](const ScreenContents&) { return rolls() > before; }, 60);

    server.Control("mute");
    untilSilenceIsNoticed();
    phone.Tap("alertCancel");
    ReachMenu(phone);
    // The wish to leave must reach the server even though the server is silent to the phone.
    EXPECT_FALSE(server.Received({{"event", "leave"}}).isEmpty());
}

struct ComputerRoom {
    Game game;
    int seats;
    Cells cells;
    QList<int> dice;
};

// GoogleTest finds this through the type's namespace and prints "Ludo of 3" where it would
// otherwise print raw bytes.
void PrintTo(const ComputerRoom& room, std::ostream* out) {
    *out << (room.game == Game::Ludo ? "Ludo" : "Classic") << " of " << room.seats;
}

/// The phone against the server's computer seats, which the phone plays when the server asks it to.
class AgainstComputerSeats : public OnlineMatch, public testing::WithParamInterface<ComputerRoom> {};

TEST_P(AgainstComputerSeats, EverySeatIsRankedWhenThePhoneWins) {
    const ComputerRoom& room = GetParam();
    // Script and Search are called singly because Start would wait for the match, and the pot has
    // to be read while the search is still on screen.
    Script(room.cells, room.dice);
    Search(phone, room.game, room.seats);
    // The search shows what the winner will take: every seat's stake.
    phone.UntilTrue("the search has a room", [&](const ScreenContents&) {
        return !server.Received({{"event", "join"}}).isEmpty();
    });
    const int stake = server.Received({{"event", "join"}}).first()["data"]["coins"].toInt();
    // For three seats at a stake of 100 this is 300.
    phone.UntilText("pot", QString::number(room.seats * stake));
    phone.Shot(QDir::temp().filePath(QString("online-matchmaking-%1.png").arg(room.seats)));
    ReachMatch(phone);
    // Kept from the match, to be compared with the first place in the result.
    const QString own = phone.Text("playerName_0");
    PlayToWin();
    phone.Wait(3);
    phone.Shot(QDir::temp().filePath(QString("online-computer-seats-%1.png").arg(room.seats)));
    EXPECT_EQ(phone.Text("resultName_0"), own);
    // With three seats, places 1 and 2 have a name and place 3 must be missing.
    for (int place = 1; place < 4; ++place)
        EXPECT_EQ(phone.Has(QString("resultName_%1").arg(place)), place < room.seats) << "place " << place;
    // The dice let the phone win on its second turn, so every other seat moves just once. In
    // Classic of three, the phone goes from 95 to 96, the computers move from 10 and 20 by 1 each,
    // and the 4 takes the phone to 100.
    EXPECT_EQ(server.Received({{"event", "on_bot_moved_pawn"}}).size(), room.seats - 1)
        << "The phone moves for each computer seat";
}

// Ludo seats take turns downwards. The others enter the board by a six.
INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, AgainstComputerSeats,
    testing::Values(ComputerRoom{Game::Ludo, 2, {{lastCell, lastCell, lastCell, 49}, {10}}, {4, 2, 4}},
                    ComputerRoom{Game::Classic, 3, {{lastCell, 95}, {10}, {20}}, {1, 1, 1, 4}},
                    ComputerRoom{Game::Ludo, 3, {{lastCell, lastCell, lastCell, 49}, {10}, {10}}, {4, 2, 2, 4}},
                    ComputerRoom{
                        Game::Ludo, 4, {{lastCell, lastCell, lastCell, 49}, {10}, {10}, {10}}, {4, 2, 2, 2, 4}}));

TEST_F(OnlineMatch, NonsenseFromTheServerIsPassedOverAndTheMatchGoesOn) {
    // A match of three rolls: the phone goes from 95 to 96, the computer from 10 to 11, and the
    // phone from 96 to 100.
    Start(Game::Classic, {{lastCell, 95}, {10}}, {1, 1, 4});
    const auto push = [&](const char* event, const QJsonObject& data) {
        server.Control("push", {{"socket", "gameplay"}, {"event", event}, {"data", data}});
    };
    // Neither the seat nor the pawn exists, and using either as an index would reach outside the
    // board's lists.
    push("on_pawn_moved", {{"index", 7}, {"pawnIndex", 9}, {"dice", 9}, {"pawnBoardIndex", 500}});
    push("on_dice_rolled", {{"index", 5}, {"dice", 0}});
    // The hardest to tell: seat, pawn and throw are all possible, and only the cell 250 lies
    // beyond the board.
    push("on_pawn_moved", {{"index", 1}, {"pawnIndex", 0}, {"dice", 3}, {"pawnBoardIndex", 250}});
    PlayToWin();
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>({95, 96}));
}

/// A report of an earlier turn that the server sends again once the next has begun.
struct LateReport {
    const char* event;
    // The body as the server would send it; its actionIndex tells which turn it belongs to.
    QJsonObject data;
};

void PrintTo(const LateReport& report, std::ostream* out) {
    *out << report.event;
}

class LateReports : public OnlineMatch, public testing::WithParamInterface<LateReport> {};

TEST_P(LateReports, ArePassedOverAndThePlayersOwnRollCountsAtTheFirstTap) {
    // The phone's pawn walks 3 in the first turn, the computer's 5 in the second; then the phone rolls a 2.
    Start(Game::Classic, {{10, 20}, {32, 40}}, {3, 5, 2});
    const auto sent = [&](const QString& event) { return server.Received({{"event", event}}); };
    const auto mayRoll = [](const ScreenContents& screen) {
        return screen.Has("turnSeat_0") && screen.CanTap("die");
    };
    phone.UntilTrue("the phone may roll", mayRoll);
    phone.Tap("die");
    phone.Tap("pawn_0_0");
    phone.UntilTrue("the phone's turn has come again", [&](const ScreenContents& screen) {
        // The die alone could still be that of the first turn; the computer's move shows that a
        // round has passed.
        return mayRoll(screen) && !sent("on_bot_moved_pawn").isEmpty();
    });

    server.Control("push", {{"socket", "gameplay"}, {"event", GetParam().event}, {"data", GetParam().data}});
    // Gives the late report time to do its harm, if it could, before the die is touched.
    phone.Wait(3);
    // One tap has to be enough: the wait below does not tap again, and the second roll must be the
    // scripted 2, not the 3 or 5 of an earlier turn.
    phone.Tap("die");
    phone.UntilTrue("the roll is reported", [&](const ScreenContents&) { return sent("on_dice_rolled").size() == 2; });
    EXPECT_EQ(sent("on_dice_rolled").last()["data"]["dice"].toInt(), 2);
    phone.Tap("pawn_0_0");
    phone.UntilTrue("the move is played", [&](const ScreenContents&) {
        // Read from the server's room, so the move counts there and not just on the phone's board:
        // 10 and 3 and 2 is 15.
        return server.Control("rooms")[0]["playerData"][0]["pawnPos"][0].toInt() == 15;
    });
}

INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, LateReports,
    testing::Values(
        LateReport{"on_pawn_moved",
                   {{"index", 0}, {"pawnIndex", 0}, {"dice", 3}, {"pawnBoardIndex", 10}, {"actionIndex", 1}}},
        LateReport{"on_dice_rolled", {{"index", 1}, {"dice", 5}, {"actionIndex", 2}}}));

TEST_F(OnlineMatch, AMatchThatTheServerNoLongerHasEndsWithoutAWinner) {
    Start(Game::Classic, {{10, 20}, {30}}, {});
    // A reconnection answered with null instead of a match is how the phone learns here that the
    // match is gone.
    server.Control("push", {{"socket", "gameplay"}, {"event", "on_reconnected"}, {"data", QJsonValue::Null}});
    phone.Until("roomNotFoundHome");
    // Leaves time for a result panel to appear, since its absence is what is checked.
    phone.Wait(2);
    phone.Shot(QDir::temp().filePath("online-match-gone.png"));
    EXPECT_FALSE(phone.Has("resultPanel"));
    phone.Tap("roomNotFoundHome");
    ReachMenu(phone);
}

// Stands outside the fixture because the fixture's phone runs at the faster clock.
TEST(OnlineConnection, AfterADropTheWaitToReconnectIsTheOnlyWordOnIt) {
    // On the true clock, since a reconnection takes true time: here it is over before "Disconnected" would be.
    LocalServer server{{.speed = speed}};
    server.Control("timing", {{"turnTime", never}, {"absentWait", never}, {"fillWait", 500}});
    Phone phone{{.server = server.Url(), .speed = 1}};
    LogInAsGuest(phone);
    phone.UntilGone("connectButton");
    phone.Tap("onlineMode");
    phone.Tap("players_2");
    phone.Tap("play");
    ReachMatch(phone);
    phone.Until("die");

    server.Control("drop");
    // Every word seen is kept, as a notice that flashed up and went would be missed by one look at
    // the end.
    QStringList shown;
    for (int look = 0; look < 30; ++look) { // Longer than the banner would stay.
        const ScreenContents screen = phone.Look();
        for (const char* word : {"reconnectingPanel", "disconnectedNotice"}) {
            if (screen.Has(word) && !shown.contains(word))
                shown.append(word);
        }
        phone.Wait(0.1);
    }
    // A slow build may ask a second time before the first answer comes.
    EXPECT_GE(server.Received({{"event", "reconnect_to_game"}}).size(), 1);
    // By the end of the looks, which take at least 3 seconds, the reconnection must be complete.
    EXPECT_FALSE(phone.Has("reconnectingPanel"));
    EXPECT_FALSE(shown.contains("disconnectedNotice"))
        << "The app was reconnecting, and did: " << shown.join(", ").toStdString();
}

TEST_F(OnlineMatch, ARoomThatTheServerNoLongerKnowsEndsTheWaitToReconnect) {
    Start(Game::Classic, {{10, 20}, {30}}, {});
    // Takes any JSON value, because the two messages below carry null and a plain text instead of
    // an object.
    const auto push = [&](const char* event, const QJsonValue& data) {
        server.Control("push", {{"socket", "gameplay"}, {"event", event}, {"data", data}});
    };
    // Puts the phone into its wait to reconnect; the next push then has to end that wait, or the
    // panel would stay.
    push("left", QJsonValue::Null);
    phone.Until("reconnectingPanel");
    push("no_room", "Room not found");
    phone.Until("roomNotFoundHome");
    phone.Wait(1);
    phone.Shot(QDir::temp().filePath("online-room-not-found.png"));
    EXPECT_FALSE(phone.Has("reconnectingPanel"));
    phone.Tap("roomNotFoundHome");
    ReachMenu(phone);
}

TEST_F(OnlineMatch, AnIdleSeatIsPlayedUntilATapTakesItBack) {
    // The phone taps nothing, so its turns run out after this time and its seat is marked as away.
    server.Control("timing", {{"turnTime", 4500}});
    Start(Game::Classic, {{10, 20}, {home, home}}, {});
    phone.Until("awayPanel", 120);
    phone.TapNow("awayPanel");
    phone.UntilGone("awayPanel");
}

TEST_F(OnlineMatch, AnUnreadableTurnStartChangesNothing) {
    // The server rolls for a player who does not, and its move clock gives the player time to choose.
    server.Control("timing", {{"turnTime", 8000}});
    Start(Game::Classic, {{10, 20}, {30}}, {3});
    phone.UntilTrue("the phone may roll",
                    [](const ScreenContents& screen) { return screen.Has("turnSeat_0") && screen.CanTap("die"); });
    // No die shows a 7, and the turn is called action 2 while action 1 is still running. A phone
    // that took any of it over would give itself away in the move it reports.
    const QJsonObject unreadable{{"index", 0}, {"dice", 7},    {"actionIndex", 2},
                                 {"time", 8},  {"maxTime", 8}, {"reRollDice", QJsonArray{7, 7}}};
    server.Control("push", {{"socket", "gameplay"},
                            {"event", "on_turn_started"},
                            {"data", QJsonObject{{"turnData", unreadable}, {"currentActionIndex", 2}}}});

    // The die is never tapped here: the pawn can be chosen because the server has rolled the 3 in
    // the player's place.
    phone.UntilTrue(
        "the server's roll for the player is shown",
        [](const ScreenContents& screen) { return screen.CanTap("pawn_0_1"); }, 20);
    phone.Tap("pawn_0_1");
    phone.UntilTrue("the move counts", [&](const ScreenContents&) {
        // The second pawn stood on 20, and the roll of 3 brings it to 23.
        return server.Control("rooms")[0]["playerData"][0]["pawnPos"][1].toInt() == 23;
    });
    // Still the turn that was running before the push.
    EXPECT_EQ(server.Received({{"event", "on_pawn_moved"}}).first()["data"]["actionIndex"].toInt(), 1);
}

/// How the connection goes just after a pawn has been tapped.
struct Cut {
    const char* name;
    Game game;
    bool network; ///< The phone loses its network for 3 s; otherwise the server drops its socket.
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

class CutAfterATap : public OnlineMatch, public testing::WithParamInterface<Cut> {};

TEST_P(CutAfterATap, TheServerPlaysThePawnThatWasTapped) {
    // Both pawns can use the 3, so the choice is a real one: the tapped pawn goes from 33 to 36,
    // while the other would go from 5 to 8.
    Start(GetParam().game, {{33, 5}, {10}}, {3});
    phone.UntilTrue("the phone may roll",
                    [](const ScreenContents& screen) { return screen.Has("turnSeat_0") && screen.CanTap("die"); });
    phone.Tap("die");
    phone.UntilTrue("the phone may choose", [](const ScreenContents& screen) {
        return screen.CanTap("pawn_0_0") && screen.CanTap("pawn_0_1");
    });
    // Nothing is waited for between this tap and the cut, so the report of the move may be caught
    // on its way.
    phone.Command("tap pawn_0_0");
    if (GetParam().network) {
        phone.SetNetwork(false);
        phone.Wait(3);
        phone.SetNetwork(true);
    } else {
        server.Control("drop");
    }

    phone.UntilTrue("the server has played the move", [&](const ScreenContents&) {
        return server.Control("rooms")[0]["playerData"][0]["pawnPos"][0].toInt() == 36;
    });
    // A second report, sent after the connection is back, would arrive in this time and break the
    // count below.
    phone.Wait(3);
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>{33}) << "reported once";
    // The server must not have picked the pawn for the player.
    EXPECT_EQ(server.Control("rooms")[0]["playerData"][0]["pawnPos"][1].toInt(), 5);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, CutAfterATap,
                         testing::Values(Cut{"ClassicDroppedSocket", Game::Classic, false},
                                         Cut{"ClassicNetworkOff", Game::Classic, true},
                                         Cut{"LudoDroppedSocket", Game::Ludo, false}));

TEST_F(OnlineMatch, ATurnResumedAfterARestartIsReportedWhenThePlayerRollsAMomentLater) {
    // A single scripted throw: the pawn that is tapped after the restart goes from 33 to 36.
    Start(Game::Classic, {{33, 5}, {10}}, {3});
    phone.UntilTrue("the phone may roll",
                    [](const ScreenContents& screen) { return screen.Has("turnSeat_0") && screen.CanTap("die"); });
    // Killed with the die still unrolled, so the same turn is open when the app comes back.
    phone.Kill();
    phone.Start();
    phone.UntilText("alertText", "Do you wish to continue the last game?");
    phone.Tap("alertYes");
    // The roll comes only after the resumed match has had time to settle, not in the middle of its
    // rejoining.
    phone.Wait(3);
    phone.Tap("die");
    phone.Tap("pawn_0_0");

    phone.UntilTrue("the server has played the move", [&](const ScreenContents&) {
        return server.Control("rooms")[0]["playerData"][0]["pawnPos"][0].toInt() == 36;
    });
    // One roll in total: none was reported before the kill, and the resumed turn may not report
    // its own twice.
    EXPECT_EQ(server.Received({{"event", "on_dice_rolled"}}).size(), 1);
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>{33});
    // Once when the scene has loaded and once when the seats are placed; the match it resumed is not frozen.
    EXPECT_EQ(server.Received({{"event", "reconnect_to_game"}}).size(), 2);
}

} // namespace

TEST_F(OnlineMatch, TheDailyBoardWaitsForTheRematchSearchAndThenLeavesTheScreenUndimmed) {
    // 95 and 5 is 100, so the match is won with the first roll.
    Start(Game::Classic, {{lastCell, 95}, {10}}, {5});
    PlayToWin();
    server.Control("rewards", {{"dailyPaused", false}});
    // Without computers to fill the seats the rematch search stays open, which gives the daily
    // board every chance to appear over it.
    server.Control("timing", {{"fillWait", never}});
    phone.Tap("resultRestart");
    bool boardOverTheSearch = false;
    phone.UntilTrue("the search for the rematch is shown", [&](const ScreenContents& screen) {
        boardOverTheSearch = boardOverTheSearch || screen.Has("dailyPanel");
        return screen.Has("matchmaking");
    });
    // The board could also come after the search has been shown, so the watch goes on for at least
    // 3 seconds or until it is seen.
    for (int look = 0; look < 30 && !boardOverTheSearch; ++look) {
        phone.Wait(0.1);
        boardOverTheSearch = phone.Has("dailyPanel");
    }
    EXPECT_FALSE(boardOverTheSearch) << "the daily board opened over the search";

    phone.Tap("cancelMatch");
    // With the search cancelled nothing holds the board back, and it has to open without a tap.
    phone.UntilReady("dailyDay_1");
    // Opened by itself, it leaves the screen beside it as bright as it is without it.
    const auto brightnessAtTheTop = [&] {
        const QString file = QDir::temp().filePath("daily-board-beside.png");
        phone.Shot(file);
        const QImage shot(file);
        double sum = 0;
        int count = 0;
        // Averages the grey of a strip beside the board: the top twelfth of the height and the
        // middle half of the width. In a shot of 1080 by 1920 that is rows 0 to 159 and columns
        // 270 to 809.
        for (int y = 0; y < shot.height() / 12; ++y) {
            for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x, ++count)
                sum += qGray(shot.pixel(x, y));
        }
        // An image that failed to load has no pixels; this then gives 0 instead of dividing by
        // zero, and the comparison below fails.
        return sum / std::max(count, 1);
    };
    // Measured while the board is open; the second measurement has to wait until it is gone.
    const double withTheBoard = brightnessAtTheTop();
    phone.Tap("dailyPanelClose");
    phone.UntilGone("dailyPanel");
    // Leaves 5 percent for small differences: if the strip measures 200 without the board, it must
    // be above 190 with it.
    EXPECT_GT(withTheBoard, 0.95 * brightnessAtTheTop()) << "the board dimmed the screen";
}
