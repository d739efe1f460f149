/*
 * Checks the dice choosers for snakes and ladders and for Ludo on boards without a scene. Where
 * one exact value is expected the random draws are scripted; elsewhere ValuesOf gathers what
 * hundreds of draws give, and the faces absent from the list are the ones the chooser avoids. The
 * expected values follow from the cells: a pawn's index plus the roll has to meet a ladder, snake,
 * safe cell or pawn listed in TestBoard. Changing those tables therefore changes the numbers here.
 */
#include "TestBoard.h"
#include "dice/choosers/older/DiceManipulation.h"
#include "dice/choosers/older/DiceManipulator.h"
#include "dice/choosers/snakes/NewDiceManipulationLudo.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr EGameName snakes = EGameName::SnakeClassic;
constexpr WinRecord firstGame{.isFirstGame = true, .winPercent = 50};
constexpr WinRecord winning{.winPercent = 40};
// 39.9 and 40 lie on either side of the limit below which a human counts as losing, so 40 itself
// must not count.
constexpr WinRecord losing{.winPercent = 39.9f};

} // namespace

TEST(SnakesChooser, PicksTheStrategyByFirstGameGapAndWins) {
    // From 13 a four climbs a ladder; the ordinary roll is loaded to give a one.
    struct Case {
        const char* what;
        QList<SeatState> seats;
        WinRecord record;
        int value;
    };
    // With a single pawn on 100 cells, progress equals the index: 34 - 13 = 21 counts as far
    // behind, 33 - 13 = 20 does not. In the jointly last case 13 + 5 = 18 captures a computer's
    // pawn, which is preferred to the ladder at 17. For the computer on 22 a three leads to the
    // snake at 25.
    const std::vector<Case> cases{
        {"first game, only human", {Human({13}), Bot({2})}, firstGame, 4},
        {"first game, computer meets the snake", {Bot({22}), Human({2})}, firstGame, 3},
        {"first game, two humans", {Human({13}), Human({2})}, firstGame, 1},
        {"far behind", {Bot({13}), Human({34})}, winning, 4},
        {"exactly the gap behind", {Human({13}), Bot({33})}, winning, 1},
        {"far behind and jointly last", {Human({13}), Bot({18}), Bot({90}), Bot({13})}, winning, 5},
        {"losing human", {Human({13}), Bot({2})}, losing, 4},
        {"computer of a losing human", {Bot({13}), Human({2})}, losing, 1},
    };
    for (const Case& test : cases) {
        NewDiceManipulation chooser;
        chooser.DiceProbabilities = {{100, 1}};
        Random::Script({fails, fails});
        EXPECT_EQ(chooser.GetDice(TestBoard(snakes, test.seats), test.record), test.value) << test.what;
    }
}

TEST(SnakesChooser, GoodDiceTryACaptureThenASafeCellThenALadder) {
    const NewDiceManipulation chooser;
    const TestBoard board(snakes, {Human({15}), Bot({18})});
    // From 15 a three captures on 18, a six reaches the safe cell 21 and a two the ladder at 17.
    // The three calls draw from one script, so their order matters.
    Random::Script({0.305f, passes, 0.315f, 0.305f, fails, fails});
    EXPECT_EQ(chooser.GetGoodDiceForKillingOther(board), 3);
    EXPECT_EQ(chooser.GetGoodDiceForKillingOther(board), 6);
    EXPECT_EQ(chooser.GetGoodDiceForKillingOther(board), 2);

    // Ones, threes and sixes would capture on 51, 53 and 56, which leaves 2, 4 and 5.
    const TestBoard open(snakes, {Human({50}), Bot({51, 53, 56})});
    EXPECT_THAT(ValuesOf([&] { return chooser.GetGoodDiceWithoutKillingOther(open); }), ElementsAre(2, 4, 5));
}

TEST(SnakesChooser, BadDiceAvoidSafeCellsAndHumansAndFallBackOnTheirTable) {
    const NewDiceManipulation chooser;
    // From 36 a two would capture the human on 38 and a five would reach the safe cell 41, so both
    // are absent from the expected values.
    const TestBoard nearSafety(snakes, {Bot({36}), Human({38})});
    const auto avoiding = [&] {
        Random::Script({fails, passes});
        return chooser.GetBadDice(nearSafety);
    };
    EXPECT_THAT(ValuesOf(avoiding), ElementsAre(1, 3, 4, 6));

    // Cells 11 to 16 hold nothing to avoid, so the third draw picks from the chooser's own table.
    // The pairs 0.149 and 0.151, and 0.959 and 0.961, close in on two of its limits.
    const TestBoard empty(snakes, {Bot({10})});
    for (const auto& [draw, value] : std::vector<std::pair<float, int>>{
             {0.149, 1}, {0.151, 2}, {0.449, 2}, {0.599, 3}, {0.899, 4}, {0.959, 5}, {0.961, 6}}) {
        Random::Script({fails, fails, draw});
        EXPECT_EQ(chooser.GetBadDice(empty), value) << draw;
    }
}

TEST(SnakesChooser, AThirdEqualValueIsReplaced) {
    const auto afterTwoFours = [](int value) {
        NewDiceManipulation chooser;
        // Seat 1 rolls a four between the two of seat 0 and none is replaced, which shows that
        // repeats are counted for each seat apart.
        for (int seat : {0, 1, 0})
            EXPECT_EQ(chooser.FilterOutSameDice(4, seat), 4);
        return chooser.FilterOutSameDice(value, 0);
    };
    EXPECT_THAT(ValuesOf([&] { return afterTwoFours(4); }), ElementsAre(1, 2, 3, 5, 6));
    EXPECT_EQ(afterTwoFours(5), 5);
}

TEST(SnakesChooser, ASeatStuckAtHomeGetsASixAfterFourRolls) {
    NewDiceManipulation chooser;
    const TestBoard board(snakes, {Bot({-1})});
    // Four different values keep the rule against equal rolls out of play.
    for (int value : {1, 2, 3, 4}) {
        Random::Script({DrawOf(value), fails});
        EXPECT_EQ(chooser.GetDice(board, winning), value);
    }
    // The fifth draw would give a one, but only a six takes a pawn out of home.
    Random::Script({DrawOf(1), fails});
    EXPECT_EQ(chooser.GetDice(board, winning), 6);
}

TEST(SnakesChooser, GivesAFaceWhenNothingCanMoveAndTheWeightsFallShort) {
    NewDiceManipulation chooser;
    chooser.DiceProbabilities = {{1, 2}};
    // A pawn on 100 cannot move by any face, and the table's single weight of 1 leaves most draws
    // without an entry.
    const TestBoard finished(snakes, {Bot({100})});
    EXPECT_THAT(ValuesOf([&] { return chooser.GetDice(finished, winning); }), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(SnakesChooser, TheLudoVariantComparesSharedCells) {
    // The empty second seat puts the computer at seat 2. Compared by bare index, its pawn on 27 is
    // two ahead of 25; compared by shared cell, its pawn on 3 is four ahead.
    const TestBoard board(EGameName::Ludo, {Human({25}), {}, Bot({3, 27})});
    EXPECT_EQ(NewDiceManipulationLudo().GetDiceThatKillsBotPawn(board), 4);
    EXPECT_EQ(NewDiceManipulation().GetDiceThatKillsBotPawn(board), 2);
}

TEST(SnakesChooser, SeededGamesAlwaysEnd) {
    for (int seed = 0; seed < 60; ++seed) {
        Random::Seed(seed);
        const QList<int> home(1 + seed % 2, -1);
        // The seeds cover one or two pawns a seat, two to four seats and the three records in
        // turn.
        TestBoard board(snakes, QList{Human(home), Bot(home), Bot(home), Bot(home)}.first(2 + seed / 20));
        NewDiceManipulation chooser;
        const WinRecord record = std::array{firstGame, winning, losing}[seed % 3];
        EXPECT_GT(board.PlayOut([&] { return chooser.GetDice(board, record); }, 3000), 0) << seed;
    }
}

TEST(OlderChoosers, TheFirstGameIsScriptedAndCounted) {
    DiceManipulation pipeline;
    PlayerCurrentGameplayStats stats;
    EXPECT_EQ(pipeline.GetManipulatedDice(TestBoard(snakes, {Human({-1})}), stats), 6);
    stats.rewardingPlatformLuck = 40;
    // 5 + 3 = 8 is the foot of a ladder; taking it uses up the luck, which falls from 40 to 0.
    EXPECT_EQ(pipeline.GetManipulatedDice(TestBoard(snakes, {Human({5})}), stats), 3);
    EXPECT_EQ(stats.rewardingPlatformLuck, 0);
    EXPECT_TRUE(GameWinLoseInfo::GetWinLoseInfo().isFirstGame);
}

TEST(OlderChoosers, ALosingHumanMeetsNoSnakeAndCapturesCountAtTheEndOfMovers) {
    // One win in ten games makes the human a losing one, for whom the three from 22 to the snake
    // at 25 is left out.
    GameWinLoseInfo::SaveGameLoseInfo({.gameWin = 1, .totalGame = 10});
    const TestBoard board(snakes, {Human({22})});
    const auto choose = [&] {
        PlayerCurrentGameplayStats stats;
        return DiceManipulation().GetManipulatedDice(board, stats);
    };
    EXPECT_THAT(ValuesOf(choose), ElementsAre(1, 2, 4, 5, 6));

    PlayerCurrentGameplayStats stats;
    // A one lands on 25 and slides to the pawn on 5, a three hits 27 directly, and a six lands on
    // 30 and climbs to the pawn on 52.
    const TestBoard crowded(snakes, {Human({24}), Bot({5, 27, 52})});
    EXPECT_THAT(SeatLuck(stats, crowded).GetDiceToKillOpponent(), ElementsAre(1, 3, 6));
}

TEST(OlderChoosers, TheOldestHelpsAfterSixUnmovedTurnsAtTheLatest) {
    DiceManipulator chooser;
    const TestBoard board(snakes, {Human({100, -1})});
    // The board stays as it is, with one pawn finished and one at home, so every later roll has to
    // be a six as well.
    for (int turn = 0; turn < 5; ++turn)
        chooser.GetManipulatedDice(board);
    EXPECT_THAT(ValuesOf([&] { return chooser.GetManipulatedDice(board); }), ElementsAre(6));
}
