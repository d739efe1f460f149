/*
 * Checks how pawns move on the classic, snake and Ludo boards: which rolls they may use, how long
 * moves take, what they announce and which cells they share. Most tests place pawns directly by
 * index, then start a move or a turn and advance the clock themselves. An index counts along the
 * seat's own path, and the board turns it into a shared cell, so pawns of two seats can have
 * different indices and still stand together.
 */
#include "TestMatch.h"

#include "board/boards/LudoBoard.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/GameStateEvent.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

namespace {

class Pawns : public TestMatch {
protected:
    /// How long the move takes until it reports.
    double Duration(const std::function<void(Callback<>)>& move) {
        // The move must not report before the clock advances. The time is taken at the first
        // report, and two more seconds then pass to catch a second one, so the caller's clock is
        // further on than the returned duration.
        const double start = Clock::Time();
        int reports = 0;
        move({qApp, [&] { ++reports; }});
        EXPECT_EQ(reports, 0);
        EXPECT_TRUE(AdvanceUntil([&] { return reports > 0; }));
        const double duration = Clock::Time() - start;
        Advance(2);
        EXPECT_EQ(reports, 1);
        return duration;
    }

    // Both the position and the board's own list must agree. A pawn that shares its cell is moved
    // off the middle and does not pass.
    static bool StandsOnItsCell(const APawn& pawn) {
        const int cell = Board().GetLocalToWorldIndex(pawn.CurrentBoardIndex, pawn.OwnerPlayer);
        return pawn.Object()->Position().distanceToPoint(Board().GetPosFromIndex(cell)) < 1e-3 &&
               Board().GetAllPawnsAtIndex(cell).contains(&pawn);
    }
};

} // namespace

TEST_F(Pawns, NeedASixToLeaveHomeAndNeverOvershootOrMoveOnceFinished) {
    Start(classic);
    // From 97 a 3 reaches 100 exactly, while a 4 would overshoot. A roll of 100 is not held to
    // that limit, but it moves neither a pawn at home (-1) nor a finished one.
    const std::tuple<int, int, bool> cases[] = {{-1, 5, false}, {-1, 6, true},   {-1, 100, false}, {97, 3, true},
                                                {97, 4, false}, {97, 100, true}, {100, 1, false},  {100, 100, false}};
    for (const auto& [index, dice, movable] : cases) {
        Pawn(0).SetCurrentBoardIndex(index);
        EXPECT_EQ(Pawn(0).IsInteractable(dice), movable) << index << " with " << dice;
    }
}

TEST_F(Pawns, EnterHopAndWalkHomeInTheirTimes) {
    Start(classic);
    APawn& pawn = Pawn(0);
    // The six is used up by entering, so the pawn lands on 1 and not on 6.
    EXPECT_NEAR(Duration([&](Callback<> done) { pawn.MovePawn(6, done); }), 0.4, 0.04);
    EXPECT_EQ(pawn.CurrentBoardIndex, 1);

    // Each step takes its own time and no frame more, so a walk ends within a frame of its steps' time.
    const auto withinAFrameOf = [](double seconds) { return AllOf(Ge(seconds - 1e-6), Lt(seconds + 1.0 / 60)); };
    // Four steps make 0.601 seconds, so the report must come before about 0.618. The small
    // allowance below is for rounding.
    EXPECT_THAT(Duration([&](Callback<> done) { pawn.MovePawn(4, done); }), withinAFrameOf(4 * 0.15025));
    EXPECT_EQ(pawn.CurrentBoardIndex, 5);
    EXPECT_TRUE(StandsOnItsCell(pawn));
    EXPECT_THAT(Board().GetAllPawnsAtIndex(1), testing::IsEmpty());

    // The way out from cell 5 is four quick steps of 0.025 seconds and one second more, 1.1 in
    // all.
    EXPECT_THAT(Duration([&](Callback<> done) { pawn.MovePawnOutsideBoard(done); }), withinAFrameOf(4 * 0.025 + 1));
    EXPECT_EQ(pawn.CurrentBoardIndex, BoardIndex::home);
    EXPECT_EQ(pawn.Object()->Position(), pawn.StartPos);
}

TEST_F(Pawns, APauseHoldsAWalkAndANewWalkReplacesIt) {
    Start(classic);
    Pawn(0).SetCurrentBoardIndex(2);
    Pawn(0).MovePawn(5, {qApp, [] { FAIL() << "The replaced walk reported"; }});
    GameManager::PauseGame();
    Advance(3);
    // The first step counts as soon as the walk starts, so the pause holds the pawn at 3, not 2.
    // The new walk goes on from there to 4, and the old callback must never run.
    EXPECT_EQ(Pawn(0).CurrentBoardIndex, 3);

    GameManager::ResumeGame();
    Duration([&](Callback<> done) { Pawn(0).MovePawn(1, done); });
    EXPECT_EQ(Pawn(0).CurrentBoardIndex, 4);
}

TEST_F(Pawns, TheFinishIsAnnouncedOnceAndNotAsASafeCell) {
    Start(classic);
    QStringList events;
    QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onPawnReachedHome, [&] { events << "home"; });
    QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onSteppedOnStar, [&] { events << "safe"; });
    // Cell 22 is safe and 21 is not. Setting 100 twice gives a single "home" and no "safe".
    for (const int index : {21, 22, 100, 100})
        Pawn(0).SetCurrentBoardIndex(index);
    EXPECT_THAT(events, ElementsAre("safe", "home"));
}

TEST_F(Pawns, RideSnakesAndLaddersToTheirEndsAlsoOnTheRaisedBoard) {
    Start({2, 2, EGameMode::Local, EGameName::SnakeClassic});
    EXPECT_EQ(Board().GetPosFromIndex(100), QVector3D(-4.5, 10, 0));
    QStringList events;
    const auto note = [&](SceneComponent*, bool started) { events << (started ? "start" : "end"); };
    QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onSteppedOnSnakeStart, note);
    QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onClimbedLadderStart, note);
    const Callback<int> noteEnd(qApp, [&](int end) { events << QString::number(end); });

    for (const auto& [movers, from, to] :
         {std::tuple{&Board().rewardingPlatforms, 8, 31}, std::tuple{&Board().unRewardingPlatforms, 99, 61}}) {
        Pawn(0).SetCurrentBoardIndex(from);
        movers->InteractAtPos(from, Pawn(0).Object(), noteEnd);
        Advance(0.2);
        // Shortly after the start the pawn must still be near the foot or head, which rules out a
        // jump straight to the end.
        EXPECT_LT(Pawn(0).Object()->Position().distanceToPoint(Board().GetPosFromIndex(from)), 0.6);
        Advance(1.85);
        // Taking the list also empties it for the next ride.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("start", "end", QString::number(to)));
        EXPECT_EQ(Pawn(0).Object()->Position(), Board().GetPosFromIndex(to));
    }
    // No mover starts at 9, so the callback gets -1 at once, without the clock advancing, and no
    // ride is announced.
    Board().rewardingPlatforms.InteractAtPos(9, Pawn(0).Object(), noteEnd);
    EXPECT_THAT(events, ElementsAre("-1"));
}

TEST_F(Pawns, ALadderGlowsDuringTheTurnOfASeatWithAPawnWithinOneRollOfItsFoot) {
    Start(classic);
    const auto glows = [](int foot) { return Screen::Find(QStringLiteral("ladderGlow_%1").arg(foot)) != nullptr; };
    // Another seat's pawn just below the next ladder lights nothing in this seat's turn.
    Pawn(1).SetCurrentBoardIndex(16);
    // The foot is at 8, so one roll reaches it from 2 to 7: cell 1 is seven away, and a pawn on 8
    // is already there.
    for (const auto& [cell, lit] : {std::pair{1, false}, {2, true}, {7, true}, {8, false}}) {
        Pawn(0).SetCurrentBoardIndex(cell);
        Turns().Begin(&Seat(0), 1);
        EXPECT_EQ(glows(8), lit) << cell;
        EXPECT_FALSE(glows(17)) << cell;
        // The glow belongs to the turn and must go out with it, even though the pawn has not
        // moved.
        Turns().FinishTurn(Turns().GetTurnData());
        EXPECT_FALSE(glows(8)) << cell;
    }
}

TEST_F(Pawns, ShareACellOnAGridAndTheLastOneGoesBackToItsMiddle) {
    Start(classic);
    for (int seat = 0; seat < 3; ++seat)
        Pawn(seat).SetCurrentBoardIndex(15);
    const QVector3D third = Pawn(2).Object()->Position() - Board().GetPosFromIndex(15);
    // The third pawn's place on the grid is about -0.137 in x and 0.237 in y from the middle of
    // the cell.
    EXPECT_NEAR(third.x(), -0.47 + 1.0 / 3, 1e-3);
    EXPECT_NEAR(third.y(), -0.43 + 2.0 / 3, 1e-3);

    // One pawn walks on and the other is reset, so both ways of leaving must let the last pawn
    // return to the middle.
    Pawn(0).SetCurrentBoardIndex(16);
    Pawn(1).ResetPawn();
    EXPECT_TRUE(StandsOnItsCell(Pawn(2)));
}

TEST_F(Pawns, EachLudoSeatWalksCellByCellFromItsYardToItsOwnFinish) {
    Start(ludo);
    QSet<int> finishes;
    for (int seat = 0; seat < seatCount; ++seat) {
        const auto place = [&](int index) { return Board().GetPosFromIndex(LudoBoard::ToWorldIndex(index, seat)); };
        EXPECT_LT(place(1).distanceToPoint(Pawn(seat, 3).StartPos), 3);
        EXPECT_LT(Seat(seat).Object()->Position().distanceToPoint(Pawn(seat).StartPos), 7);
        // On a grid of unit cells, 1.5 allows a diagonal step of about 1.41 but not a skipped
        // cell, which would be 2.
        for (int index = 1; index < LudoBoard::lastIndex; ++index)
            EXPECT_LT(place(index).distanceToPoint(place(index + 1)), 1.5) << "seat " << seat << " at " << index;
        finishes << LudoBoard::ToWorldIndex(LudoBoard::lastIndex, seat);
    }
    EXPECT_THAT(finishes, testing::UnorderedElementsAre(58, 64, 70, 76));
}

TEST_F(Pawns, LudoSeatsMeetOnSharedCellsButNotWhileEntering) {
    Start(ludo);
    // Seat 2 begins 26 cells after seat 0, so its index 1 is the same cell as seat 0's index 27.
    Pawn(0).SetCurrentBoardIndex(27);
    Pawn(2).SetCurrentBoardIndex(1);
    EXPECT_THAT(Board().GetAllPawnsAtIndex(27), ElementsAre(&Pawn(0), &Pawn(2)));

    // No time passes after the move begins, so the pawn is still on its way in when the cell is
    // checked.
    Pawn(3).MovePawn(6);
    EXPECT_THAT(Board().GetAllPawnsAtIndex(13), testing::IsEmpty());
}

TEST_F(Pawns, OnlyAMovablePawnOfTheChoosingSeatTakesATap) {
    Start(ludo);
    Pawn(0, 0).SetCurrentBoardIndex(55);
    Pawn(0, 1).SetCurrentBoardIndex(10);
    Pawn(1, 0).SetCurrentBoardIndex(10);
    Turns().Begin(&Seat(0), 3);
    // This tap comes before the seat is choosing, so it must not count.
    Tap("pawn_0_1");

    Seat(0).GetInteractablePawns(3, true);
    Seat(0).UpdatePlayerState(EInteractionState::InteractPawn);
    // In turn: a pawn at 55 that cannot use a 3, one still in its yard, one of another seat, and
    // the only one that may move. The tap during the pause must add no second choice.
    for (const char* pawn : {"pawn_0_0", "pawn_0_2", "pawn_1_0", "pawn_0_1"})
        Tap(pawn);
    GameManager::PauseGame();
    Tap("pawn_0_1");
    EXPECT_THAT(dynamic_cast<RecordingRules&>(*MoveValidatorProvider::Current()).chosen, ElementsAre("pawn_0_1"));
}
