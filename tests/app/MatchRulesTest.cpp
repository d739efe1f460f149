/*
 * Plays single turns of classic snakes and Ludo from prepared positions with prepared dice, and
 * checks where the pawns end and whose turn comes next. A test hands the seats, the pawn positions
 * and the rolls to Start, lets Play take the turns, and then reads the seats recorded in turns and
 * the pawns' cells. The positions are listed by seat and then by pawn, with -1 for a pawn that is
 * still at home.
 */
#include "PlayedMatch.h"
#include "board/saves/GameStateSaver.h"
#include "foundation/hubs/GameStateEvent.h"

using enum EGameName;
using testing::ElementsAre;
using MatchRules = PlayedMatch;

TEST_F(MatchRules, TurnsGoRoundTheSeatsThatCanPlayAndASixRepeats) {
    // Pawns on 97 and 98 cannot go six further without passing 100, so the first roll moves
    // nothing but still earns another. The ones after it take 98 to 99 and pass the turn through
    // seats 1 and 2, which have no pawn out.
    Start(Humans(SnakeClassic, 3), {{97, 98}}, {6, 1, 1, 1});
    Play(); // A six that moves nothing.
    Play("pawn_0_1");
    Play();
    Play();
    EXPECT_THAT(turns, ElementsAre(0, 0, 1, 2, 0));

    // Ludo goes round the seats as 0, 3, 2, 1. Seat 2 has both pawns on the last cell, 57, and is
    // left out.
    Start(Humans(Ludo, 4), {{}, {}, {57, 57}}, {});
    for (int turn = 0; turn < 3; ++turn)
        Play();
    EXPECT_THAT(turns, ElementsAre(0, 3, 1, 0));
}

// An example of the shared Ludo track: a pawn goes from 41 to 43, which is the second seat's cell
// 4 because 4 + 39 = 43, so both pawns there are sent home. From 2 to 4 it meets nobody, though
// the other seat's count is also 4.
TEST_F(MatchRules, OneRollEndsWhereTheRulesSay) {
    struct Case {
        const char* what;
        EGameName game;
        Positions before;
        int dice;
        Positions after;
        bool playsAgain;
        // Counts pawns sent home, not captures: two opponents on one cell make 2.
        int captured = 0;
    };
    // Classic: a ladder 8-31, a snake 25-5, 21 is safe. Ludo: the second seat's cell n is the first's n + 39.
    const std::vector<Case> cases{
        {"a six enters", SnakeClassic, {{-1, -1}}, 6, {{1, -1}}, true},
        {"pawns on one cell need no choice", SnakeClassic, {{10, 10}}, 2, {{12, 10}}, false},
        {"no overshooting", SnakeClassic, {{97, -1}}, 5, {{97, -1}}, false},
        {"a snake", SnakeClassic, {{22, -1}, {25, -1}}, 3, {{5, -1}, {25, -1}}, false},
        {"a capture atop a ladder", SnakeClassic, {{5, -1}, {31, 8}}, 3, {{31, -1}, {-1, 8}}, true, 1},
        {"two opponents at once", SnakeClassic, {{10, -1}, {12}, {12}}, 2, {{12, -1}, {-1, -1}, {-1, -1}}, true, 2},
        {"a safe cell", SnakeClassic, {{19, -1}, {21}}, 2, {{21, -1}, {21, -1}}, false},
        {"the finish", SnakeClassic, {{98, -1}, {100}}, 2, {{100, -1}, {100, -1}}, true},
        {"the developer's 100", SnakeClassic, {{37, -1}}, 100, {{100, -1}}, true},
        {"a pair on the shared track", Ludo, {{41, -1}, {4, 4}}, 2, {{43, -1}, {-1, -1}}, true, 2},
        {"the same count on another cell", Ludo, {{2, -1}, {4}}, 2, {{4, -1}, {4, -1}}, false},
        {"an opponent on its start cell", Ludo, {{38, -1}, {1}}, 2, {{40, -1}, {1, -1}}, false},
        {"home columns are apart", Ludo, {{51, -1}, {53}}, 2, {{53, -1}, {53, -1}}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Cases share a mode and a game, so the save that one leaves must be gone before the next
        // starts.
        GameStateSaver::ClearSave(EGameMode::Local, test.game);
        Start(Humans(test.game, 3), test.before, {test.dice});
        int captures = 0, backHome = 0;
        // Lives for one case only. Its end cuts the connections, whose lambdas refer to this
        // case's counters.
        QObject listener;
        QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onPawnKilled, &listener, [&] { ++captures; });
        QObject::connect(GameStateEvent::GetInstance(), &GameStateEvent::onPawnKilledComplete, &listener,
                         [&] { ++backHome; });
        Play();
        for (int seat = 0; seat < test.after.size(); ++seat)
            EXPECT_EQ(Indices(seat), test.after[seat]);
        // With three seats in play, seat 0 comes last in the list only if it was given another
        // turn.
        EXPECT_EQ(turns.last() == 0, test.playsAgain);
        // The first signal comes once for a move however many pawns it hits, the second once for
        // each pawn that gets home: two opponents give 1 and 2.
        EXPECT_EQ(captures, std::min(test.captured, 1));
        EXPECT_EQ(backHome, test.captured);
    }
}

TEST_F(MatchRules, ASeatThatFinishesOnASixIsRankedAndPassesTheTurn) {
    // 94 + 6 is 100, and the other pawn is there already. A six would normally repeat, but this
    // seat has nothing left to move; two seats are still playing, so there is no result yet.
    Start(Humans(SnakeClassic, 3), {{94, 100}}, {6});
    Play();
    EXPECT_THAT(turns, ElementsAre(0, 1));
    EXPECT_TRUE(Screen::Find("rankBadge_0"));
    EXPECT_FALSE(Screen::Find("resultPanel"));
}

TEST_F(MatchRules, TheComputerRollsAndTakesACaptureOnTheSharedTrack) {
    PlayerData match = Humans(Ludo, 2);
    match.playerInfos[1].playerType = EPlayerType::Bot;
    // The player goes from 43 to 45. The computer's 3 could take its first pawn to 23, but takes
    // the second from 3 to 6, which is cell 45 for the player, as 6 + 39 = 45.
    Start(match, {{43, 57}, {20, 3}}, {2, 3});
    Play();
    // The third entry is the extra turn that the capture earns, so by then the computer's move is
    // complete.
    ASSERT_TRUE(AdvanceUntil([&] { return turns.size() == 3; }, 120));
    EXPECT_THAT(Indices(1), ElementsAre(20, 6));
    EXPECT_THAT(Indices(0), ElementsAre(-1, 57));
}

TEST_F(MatchRules, WithNobodyLeftToPlayTheMatchReturnsToTheMenu) {
    Open(Humans(Ludo, 2), {{57, 57}, {57, 57}});
    EXPECT_TRUE(AdvanceUntil([] { return SceneManager::ActiveIndex() == 2; }));
}
