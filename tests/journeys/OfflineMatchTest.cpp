/*
 * Drives the app through whole matches against computer seats, from the guest login to the result,
 * and judges them by what the screen shows. A Phone does the tapping and waiting, and its Look
 * gives a ScreenContents, from which the helpers read numbered texts and pawn positions. The tests
 * compare such readings before and after a restart, a kill, a pause or a change of seats. Boards
 * compared across a kill must be at rest, so PlayAWhile stops where the first seat has yet to
 * roll.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

namespace {

// Names that are not on screen are skipped, so a position in the list is not a seat number: with
// only 0 and 2 shown, the text of 2 stands at position 1.
QStringList Texts(const ScreenContents& screen, const QString& prefix) {
    QStringList texts;
    for (int index = 0; index < 4; ++index) {
        if (const QString name = prefix + QString::number(index); screen.Has(name))
            texts.append(screen.Text(name));
    }
    return texts;
}

// Keyed by name, so two boards compare equal whatever order their items come in.
QMap<QString, QPoint> PawnSpots(const ScreenContents& screen) {
    QMap<QString, QPoint> spots;
    for (const ScreenContents::Item& item : screen.items) {
        if (item.name.startsWith("pawn_"))
            spots[item.name] = item.bounds.center();
    }
    return spots;
}

// Needs a screen with the seats on it: with neither progress nor names shown, it compares 0 with 0
// and is true. Three names need three texts of exactly "0.0%".
bool IsFresh(const ScreenContents& screen) {
    return Texts(screen, "progress_").count("0.0%") == Texts(screen, "playerName_").size();
}

/// Plays until every seat is under way and the first one is about to roll.
ScreenContents PlayAWhile(Phone& phone) {
    PlayUntil(phone, [](const ScreenContents& screen) {
        // The progress condition alone would also hold on a screen without any progress text, so
        // the turn and the die are asked for too.
        return !Texts(screen, "progress_").contains("0.0%") && screen.Has("turnSeat_0") && screen.Has("dieHand");
    });
    phone.Wait(2);
    return phone.Look();
}

// The order in the tuple, game before number of players, must match the generators in Combine and
// the binding in the test.
class ComputerMatch : public testing::TestWithParam<std::tuple<Game, int>> {};

} // namespace

TEST_P(ComputerMatch, IsPlayedToItsResultAndThenAgain) {
    const auto [game, players] = GetParam();
    Phone phone({.seed = players});
    LogInAsGuest(phone);
    StartComputerMatch(phone, game, players, players == 4 ? 1 : 2);
    // The scene numbers are those of the Game enumeration, which is why a cast is enough here.
    EXPECT_EQ(phone.Look().scene, int(game));
    const QStringList seated = Texts(phone.Look(), "playerName_");
    EXPECT_EQ(seated.count("Computer"), players - 1);

    PlayToResult(phone);
    phone.Wait(5);
    // The order of finish is open, but repeats count: with four players "Computer" must appear
    // three times.
    EXPECT_THAT(Texts(phone.Look(), "resultName_"), testing::UnorderedElementsAreArray(seated));

    TapAndReload(phone, "resultRestart");
    EXPECT_TRUE(IsFresh(phone.Look()));
    // Here the order counts as well: a restart may not move anyone to another seat.
    EXPECT_EQ(Texts(phone.Look(), "playerName_"), seated);
    PlayToResult(phone);
    phone.Tap("resultHome");
    ReachMenu(phone);

    // The other game starts in the same run of the app, so anything that the first one left behind
    // would meet it.
    StartComputerMatch(phone, game == Game::Ludo ? Game::Classic : Game::Ludo);
    PlayAWhile(phone);
}

INSTANTIATE_TEST_SUITE_P(Seats, ComputerMatch,
                         testing::Combine(testing::Values(Game::Classic, Game::Ludo), testing::Values(2, 3, 4)),
                         [](const auto& test) {
                             // Gives names such as Ludo3. GoogleTest needs them to differ, and
                             // game and number together do.
                             return (std::get<Game>(test.param) == Game::Ludo ? "Ludo" : "Classic") +
                                    std::to_string(std::get<int>(test.param));
                         });

TEST(OfflineMatch, ANewcomersFirstMatchSeatsThemUnderTheirOwnNameAndPicture) {
    Phone phone;
    LogInAsGuest(phone);
    phone.Wait(3); // Past the first-time reward, which comes in the menu.
    const QString name = phone.Text("playerName"), picture = phone.Text("playerAvatar");
    // Empty texts would match an empty seat later and prove nothing, so the test stops here.
    ASSERT_FALSE(name.isEmpty() || picture.isEmpty());
    StartComputerMatch(phone);
    phone.Wait(2); // Past the first turn, which ends the first game's welcome.
    EXPECT_EQ(phone.Text("playerName_0"), name);
    EXPECT_EQ(phone.Text("seatPicture_0"), picture);
    EXPECT_EQ(phone.Text("playerName_2"), "Computer");
}

TEST(OfflineMatch, AKilledAppResumesWhereItWasAndDiscardStartsAfresh) {
    for (const Game game : {Game::Ludo, Game::Classic}) {
        Phone phone;
        LogInAsGuest(phone);
        StartComputerMatch(phone, game, 3, 2);
        // Seat 0 is left with its die unrolled, so the board should stay as it is between this
        // look and the kill.
        const ScreenContents before = PlayAWhile(phone);

        // The app is ended without passing through the pause menu, so only what it had stored by
        // then can bring the match back.
        const auto killAndReturn = [&] {
            phone.Kill();
            phone.Start();
            ReachMenu(phone);
            OpenComputerSetup(phone, game);
        };
        killAndReturn();
        phone.Tap("resumeGame");
        ReachMatch(phone);
        phone.Wait(3);
        const ScreenContents after = phone.Look();
        EXPECT_EQ(PawnSpots(after), PawnSpots(before));
        EXPECT_EQ(Texts(after, "progress_"), Texts(before, "progress_"));
        EXPECT_TRUE(after.Has("turnSeat_0"));

        // This time it is the resumed match that is cut off, and after the discard nothing of it
        // may show.
        killAndReturn();
        phone.Tap("discardGame");
        phone.Tap("play");
        ReachMatch(phone);
        EXPECT_TRUE(IsFresh(phone.Look()));
    }
}

TEST(OfflineMatch, EveryPawnWaitsWithinTheWindowAtHome) {
    Phone phone;
    LogInAsGuest(phone);
    StartComputerMatch(phone, Game::Classic, 4, 4);
    for (const QSize size : {QSize(540, 960), QSize(450, 960), QSize(1080, 1920)}) {
        // The running match is resized, so pawns that are already placed have to follow the
        // window.
        phone.Command(QString("size %1 %2").arg(size.width()).arg(size.height()));
        phone.Wait(0.5);
        for (const ScreenContents::Item& item : phone.Look().items) {
            if (item.name.startsWith("pawn_")) {
                // Touching the border is allowed: in a window 450 wide a pawn may reach x = 449,
                // but not 450.
                EXPECT_TRUE(QRect(QPoint(), size).contains(item.bounds))
                    << item.name.toStdString() << " at " << size.width();
            }
        }
    }
}

TEST(OfflineMatch, ThePauseMenuResumesRestartsAndExits) {
    Phone phone;
    LogInAsGuest(phone);
    StartComputerMatch(phone, Game::Classic, 2, 2);
    PlayAWhile(phone);

    // The roll is set off just before the pause, so that something is under way that must stand
    // still.
    phone.TapNow("die");
    phone.Tap("pause");
    phone.Wait(2);
    const auto held = PawnSpots(phone.Look());
    phone.Tap("matchSound");
    // Without a working pause, a roll and a walk could play out in this time. The sound switch is
    // tapped before it, to show that it does not wake the match either.
    phone.Wait(10);
    EXPECT_EQ(PawnSpots(phone.Look()), held);
    EXPECT_FALSE(phone.Look().Find("matchSound")->checked);

    const QStringList progress = Texts(phone.Look(), "progress_");
    phone.Tap("exitMatch");
    phone.Tap("exitNo");
    // Refusing to exit must give back a match that can be played: the first seat's progress has to
    // move on from the text read in the menu.
    PlayUntil(
        phone, [&](const ScreenContents& screen) { return Texts(screen, "progress_")[0] != progress[0]; }, 120);

    phone.Tap("pause");
    phone.Tap("restartMatch");
    TapAndReload(phone, "alertYes");
    EXPECT_TRUE(IsFresh(phone.Look()));
    PlayAWhile(phone);

    phone.Tap("pause");
    phone.Tap("exitMatch");
    phone.Tap("exitYes");
    ReachMenu(phone);
    // Leaving by the exit keeps the match, so the setup must offer to resume it.
    OpenComputerSetup(phone, Game::Classic);
    phone.Until("resumeGame");
}

TEST(OfflineMatch, EveryRestartSetsOutAFreshBoard) {
    const struct {
        Game game;
        int players, pawns;
        bool fromResult; ///< Else from the pause menu, while a pawn walks.
    } cases[] = {{Game::Ludo, 2, 1, false},
                 {Game::Ludo, 4, 2, false},
                 {Game::Classic, 3, 2, false},
                 {Game::Classic, 2, 1, true},
                 {Game::Ludo, 2, 1, true}};
    Phone phone;
    LogInAsGuest(phone);
    for (const auto& [game, players, pawns, fromResult] : cases) {
        OpenComputerSetup(phone, game);
        phone.Wait(1);
        phone.TapIfThere("discardGame"); // The match left before this one.
        phone.Tap(QString("players_%1").arg(players));
        phone.Tap(QString("pawns_%1").arg(pawns));
        phone.Tap("play");
        ReachMatch(phone);
        // The first board of each case is the measure for its restarts, as the cases differ in
        // game, seats and pawns.
        const QMap<QString, QPoint> fresh = PawnSpots(phone.Look());
        // The second round restarts a match that has itself come from a restart.
        for (int round = 1; round <= 2; ++round) {
            if (fromResult) {
                PlayToResult(phone);
                TapAndReload(phone, "resultRestart");
            } else {
                PlayAWhile(phone);
                phone.Tap("die");
                phone.Wait(1);
                // The pause follows a tenth of a second after this step, to catch the pawn on its
                // way. A walk that outlived the restart would show as a displaced pawn.
                TakeTurnStep(phone, phone.Look());
                phone.Wait(0.1);
                phone.Tap("pause");
                phone.Tap("restartMatch");
                TapAndReload(phone, "alertYes");
            }
            const ScreenContents restarted = phone.Look();
            EXPECT_EQ(PawnSpots(restarted), fresh) << int(game) << " " << players << "x" << pawns << ", " << round;
            EXPECT_TRUE(IsFresh(restarted));
        }
        // Both kinds of case end on a restarted board, so one way out serves them. It leaves
        // behind the match that the next case discards.
        phone.Tap("pause");
        phone.Tap("exitMatch");
        phone.Tap("exitYes");
        ReachMenu(phone);
    }
}

TEST(OfflineMatch, APlayerJoinsAndAnotherLeavesWhileTheRestStayPut) {
    for (const Game game : {Game::Ludo, Game::Classic}) {
        Phone phone;
        LogInAsGuest(phone);
        StartComputerMatch(phone, game, 2, 2);
        // No longer "0.0%" by now, so a join that reset the match would be noticed below.
        const QString ownProgress = PlayAWhile(phone).Text("progress_0");

        const auto openSeats = [&] {
            phone.Tap("pause");
            phone.Tap("addRemovePlayers");
            phone.Wait(1);
        };
        const auto offered = [&](const QString& prefix) {
            QStringList names;
            for (const ScreenContents::Item& item : phone.Look().items) {
                // A disabled button is on screen too, but offers nothing.
                if (item.name.startsWith(prefix) && item.enabled)
                    names.append(item.name);
            }
            return names;
        };
        openSeats();
        // Two is the least a match can have, so nobody may leave yet; with three seats, each of
        // them may.
        EXPECT_THAT(offered("removePlayer_"), testing::IsEmpty());
        const QString join = offered("addPlayer_").value(0);
        phone.Tap(join);
        // A refusal must leave the seat open, since the same button is tapped again.
        phone.Tap("seatChangeNo");
        phone.Tap(join);
        TapAndReload(phone, "seatChangeYes");
        EXPECT_THAT(Texts(phone.Look(), "playerName_"),
                    testing::AllOf(testing::SizeIs(3), testing::Contains("Player")));
        EXPECT_EQ(phone.Text("progress_0"), ownProgress);

        openSeats();
        EXPECT_EQ(offered("removePlayer_").size(), 3);
        phone.Tap("addRemoveClose");
        PlayAWhile(phone);

        openSeats();
        const ScreenContents seats = phone.Look();
        // The iterator points into the items of seats, so that copy has to outlive its use below.
        const auto computer = std::ranges::find_if(seats.items, [](const ScreenContents::Item& item) {
            return item.name.startsWith("colorOwner_") && item.text == "Computer";
        });
        ASSERT_NE(computer, seats.items.end());
        // Both names end in the same number: colorOwner_2 leads to removePlayer_2.
        phone.Tap("removePlayer_" + computer->name.section('_', 1));
        TapAndReload(phone, "seatChangeYes");
        EXPECT_THAT(Texts(phone.Look(), "playerName_"),
                    testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains("Computer"))));
        PlayToResult(phone);
    }
}

TEST(OfflineMatch, ALoggedInPlayerPlaysTheComputerToTheEnd) {
    // Declared before the phone, which needs its address and is destroyed before it.
    LocalServer server;
    Phone phone({.server = server.Url()});
    LogInAsGuest(phone);
    StartComputerMatch(phone);
    PlayToResult(phone);
    phone.Tap("resultHome");
    ReachMenu(phone);
}
