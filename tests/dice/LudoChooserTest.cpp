/*
 * Checks how dice values are chosen for Ludo, from the fuzzy memberships up to whole games. The
 * chooser turns the progress gap, rank and recent rolls into an outcome, draws a value that suits
 * it, and may then swap that value to help or prevent a capture or to boost a six. Most tests fix
 * the outcome with Always and script the random draws, so the order in which the chooser draws is
 * part of what they check. Boards are written as pawn indices per seat, with -1 for a pawn at home
 * and 57 for the finish. The number of assists is kept in Preferences under "killassist" and
 * carries over between calls.
 */
#include "TestBoard.h"
#include "dice/choosers/ludo/FuzzyDiceManipulator.h"
#include "dice/choosers/ludo/KillAssist.h"
#include "dice/config/MConfig.h"
#include "dice/favour/PlayerFavourManipulator.h"
#include "engine/core/Random.h"
#include "platform/storage/Preferences.h"
#include "support/TestScene.h"

#include <cmath>

using namespace testing;
using namespace DiceManupulator;

namespace {

constexpr EGameName ludo = EGameName::Ludo;

/// A chooser whose inference always gives one outcome.
FuzzyDiceManipulator Always(DiceOutCome outcome, std::shared_ptr<DiceConfig> config = DiceConfig::BuiltIn()) {
    // Every gap rule gets the same outcome and the rules on recent dice are removed, so whichever
    // rules fire, their average is that outcome.
    FuzzyDiceManipulator chooser(config);
    for (auto& rule : chooser.fuzzyInference.fuzzySystemDatas.gapRankRuleBase)
        rule.outcome = outcome;
    chooser.fuzzyInference.fuzzySystemDatas.recentDiceRuleBase.clear();
    return chooser;
}

/// The index at which the opposite seat stands on a cell of seat 0's count.
int Opposite(int cell) {
    return (cell + 25) % 52 + 1;
}

} // namespace

TEST(FuzzyInference, MembershipsRiseAndFallBetweenTheirLimits) {
    const FuzzySystemDatas datas;
    // The neutral set loses 1/20 for each point away from 0, so -5 gives 0.75 and 20 gives 0. The
    // outer sets gain 1/40 per point and stay at 1 beyond 40. A set that does not exist yields -1.
    for (const auto& [x, set, expected] : std::vector<std::tuple<float, Gap, float>>{{0, Gap::neutral, 1},
                                                                                     {-5, Gap::neutral, 0.75},
                                                                                     {10, Gap::neutral, 0.5},
                                                                                     {20, Gap::neutral, 0},
                                                                                     {0, Gap::positive, 0},
                                                                                     {10, Gap::positive, 0.25},
                                                                                     {90, Gap::positive, 1},
                                                                                     {5, Gap::negative, 0},
                                                                                     {-30, Gap::negative, 0.75},
                                                                                     {0, Gap(7), -1}})
        EXPECT_FLOAT_EQ(datas.gapMemberShip.findMemberShip(x, set), expected) << x;
    EXPECT_FLOAT_EQ(datas.rankingMemberShip.findMemberShip(6, Rank::neutral), 0.5);
    EXPECT_FLOAT_EQ(datas.rankingMemberShip.findMemberShip(4, Rank::bad), 0.2f);
    EXPECT_FLOAT_EQ(datas.recentDiceMemberShip.findMemberShip(7, RecentDice::good), 0.75);
}

TEST(FuzzyInference, AveragesTheRulesThatFire) {
    FuzzyInference inference;
    EXPECT_LT(inference.FindOutcome(40, 5, 0, 4), 1.75);
    EXPECT_FLOAT_EQ(inference.FindOutcome(0, 5, 0, 4), 2);
    EXPECT_FLOAT_EQ(inference.FindOutcome(-40, 5, 0, 4), 3);

    inference.fuzzySystemDatas.gapRankRuleBase = {{Gap::neutral, Rank::neutral, DiceOutCome::good}};
    inference.fuzzySystemDatas.recentDiceRuleBase = {{Gap::positive, RecentDice::neutral, DiceOutCome::bad}};
    // At a gap of 10 the neutral rule fires with 0.5 for good, which counts 3, and the positive
    // one with 0.25 for bad, which counts 1: 1.75 / 0.75 is about 2.33.
    EXPECT_FLOAT_EQ(inference.FindOutcome(10, 5, 0, 3), (0.5f * 3 + 0.25f) / 0.75f);
    // At -50 neither rule fires, so the weights add up to 0 and the average is 0 / 0. Callers have
    // to expect NaN.
    EXPECT_TRUE(std::isnan(inference.FindOutcome(-50, 5, 0, 3)));
}

TEST(FavourableDice, GoodValuesReachAStarOrTheFinishAndBadOnesAreTheRest) {
    const TestBoard board(ludo, {Human({7, 9, 56, -1, 57})});
    const FavourableDiceCalculator calculator;
    // The same script is set before both calls, so the good and the bad list are built from equal
    // draws. A 1 is good because it brings the pawn from 56 to 57.
    Random::Script({fails, 0});
    EXPECT_THAT(calculator.GetGoodDices(board), ElementsAre(2, 5, 1, 4));
    Random::Script({fails, 0});
    EXPECT_THAT(calculator.GetBadDices(board), ElementsAre(3));
}

TEST(FavourableDice, OnlyAdvancedSeatsAreTargetsOrThreatsButAnyCanBeCaptured) {
    const TestBoard board(ludo, {Human({6, 50}), Bot({16, -1, -1, -1}), Human({Opposite(9), Opposite(2)})});
    const FavourableDiceCalculator calculator;
    // Establishes that index 16 of seat 1 is cell 3 for seat 0, which the distances below rely on.
    ASSERT_EQ(board.SharedIndex({1, 16}), 3);
    // With true the search looks ahead: from 6 to the opposite pawn on 9 is 3. With false it looks
    // behind, and the answer is 4, to the pawn on 2. The computer's pawn on 3 is closer but is
    // passed over, as its seat has hardly advanced.
    EXPECT_THAT(calculator.GetNearestOpponentPawn(board, true), ElementsAre(3));
    EXPECT_THAT(calculator.GetNearestOpponentPawn(board, false), ElementsAre(4));

    const TestBoard crowded(ludo, {Human({6, 50}), Bot({21, -1, -1, -1}), Human({Opposite(9), Opposite(2), 54})});
    const DiceKillData kills = FavourableDiceCalculator::GetDiceToKillOtherPawns(crowded);
    // Index 21 of seat 1 is cell 8, so a 2 from cell 6 captures the computer and a 3 captures the
    // human on cell 9.
    EXPECT_THAT(kills.botKillDice, ElementsAre(2));
    EXPECT_THAT(kills.playerKillDice, ElementsAre(3));
    EXPECT_THAT(kills.allKillDice, ElementsAre(2, 3));
}

TEST(LudoChooser, ALeaderGetsBadValuesAStragglerGoodOnesAndFavourShiftsBoth) {
    // At 100 the help with captures is used up, so it cannot disturb the values observed here.
    Preferences::SetInt("killassist", 100);
    TestBoard board(ludo, {Human({47}), {}, Human({8})});
    const auto firstValues = [&] { return ValuesOf([&] { return FuzzyDiceManipulator().GetDice(board); }); };
    EXPECT_THAT(firstValues(), ElementsAre(2, 3, 4, 5));
    board.seats[0].gapFavour = 100;
    EXPECT_THAT(firstValues(), ElementsAre(1, 4, 5, 6));
    // A favour as large as the gap cancels it, which makes the situation neutral, and every value
    // can come.
    board.seats[0].gapFavour = FuzzyDiceManipulator::GetProgressGap(board);
    EXPECT_THAT(firstValues(), SizeIs(6));
}

TEST(LudoChooser, AHumanIsHelpedToCaptureUntilTheAssistsAreUsedUp) {
    const TestBoard board(ludo, {Human({3}), {}, Bot({Opposite(7)})});
    // The first draw settles on 1, the second decides whether the capturing 4, from 3 to 7,
    // replaces it. Only a granted capture adds to the count. At 80 a draw of 0.15 is enough,
    // though at 0 even 0.4 was not; at 100 there is no more help.
    for (const auto& [before, draw, value, after] : std::vector<std::tuple<int, float, int, int>>{
             {0, 0.6, 4, 1}, {0, 0.4, 1, 0}, {80, 0.15, 4, 81}, {100, 0.1, 1, 100}}) {
        Preferences::SetInt("killassist", before);
        Random::Script({DrawOf(1), draw});
        EXPECT_EQ(Always(DiceOutCome::neutral).GetDice(board), value) << before;
        EXPECT_EQ(Preferences::GetInt("killassist"), after);
    }
}

TEST(LudoChooser, TheComputerSparesHumansLessOftenAsTheAssistsAddUp) {
    const TestBoard board(ludo, {Bot({3}), Bot({18}), Human({Opposite(7)})});
    const auto choose = [&](int assists, float spareDraw) {
        Preferences::SetInt("killassist", assists);
        // The draws in order: the value 4, which would capture the human on 7; a refusal to go for
        // the other computer's pawn; the decision to spare; and the pick of a substitute.
        Random::Script({DrawOf(4), fails, spareDraw, 0});
        return Always(DiceOutCome::neutral).GetDice(board);
    };
    // With 50 assists the human is spared below 0.3, with 500 only below 0.1.
    EXPECT_EQ(choose(50, 0.29f), 1);
    EXPECT_EQ(choose(50, 0.31f), 4);
    EXPECT_EQ(choose(500, 0.09f), 1);
    EXPECT_EQ(choose(500, 0.11f), 4);

    // Index 18 of seat 1 is cell 5, so a 2 from cell 3 reaches the other computer's pawn, and this
    // choice comes before the one about the human.
    Random::Script({DrawOf(4), passes});
    EXPECT_EQ(Always(DiceOutCome::neutral).GetDice(board), 2) << "goes for the other computer's pawn";
}

TEST(LudoChooser, TheComputerStillGetsAValueWhenEveryValueWouldCapture) {
    // Indices 29 to 34 are cells 3 to 8, exactly those that values 1 to 6 reach from 2. With no
    // harmless substitute left, the chooser must still return something.
    const TestBoard board(ludo, {Bot({2}), {}, Human({29, 30, 31, 32, 33, 34})});
    auto config = DiceConfig::BuiltIn();
    // Equal limits make the chance the same for any number of assists.
    config->maxKillChanceForBot = config->minKillChanceForBot = 1;
    config->chanceToKillOtherBotPawnsByBot = 0;
    EXPECT_THAT(ValuesOf([&] { return FuzzyDiceManipulator(config).GetDice(board); }), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(LudoChooser, ASixThatCameTwiceIsNeitherDrawnNorBoosted) {
    const TestBoard board(ludo, {Human({10})});
    auto config = DiceConfig::BuiltIn();
    // A chance of 1 turns the first rolls into sixes without any script. They raise the recent
    // figure from 4 to 7, after which even a scripted six must be replaced.
    config->diceData->sixProbChance = {1};
    FuzzyDiceManipulator chooser = Always(DiceOutCome::neutral, config);
    EXPECT_EQ(chooser.FindRecentDiceForPlayer(0), 4);
    for (int roll = 0; roll < 3; ++roll)
        EXPECT_EQ(chooser.GetDice(board), 6);
    EXPECT_EQ(chooser.FindRecentDiceForPlayer(0), 7);
    Random::Script({DrawOf(6)});
    EXPECT_NE(chooser.GetDice(board), 6);
}

TEST(LudoChooser, TheLastEntryOfATableHoldsBeyondItsEndAndALaterRecordLeavesTheTablesAlone) {
    const TestBoard atHome(ludo, {Human({-1})});
    for (const auto table : {&DiceManipulationData::sixProbChance, &DiceManipulationData::moveProbChance}) {
        auto config = DiceConfig::BuiltIn();
        // Both tables are set to zero first, so that a boost can only come from the one being
        // tested.
        config->diceData->sixProbChance = config->diceData->moveProbChance = {0};
        *config->diceData.*table = {0, 0.5f};
        FuzzyDiceManipulator chooser = Always(DiceOutCome::neutral, config);
        // The empty record arrives after the chooser was built and must not replace the tables it
        // already uses.
        chooser.HandleDiceDataUpdated(std::make_shared<DiceConfig>());
        for (int roll = 0; roll < 12; ++roll) {
            // Alternates between 1 and 2, and the draws of 0.51 stay just above the chance of 0.5,
            // so none of the twelve rolls is boosted.
            Random::Script({DrawOf(1 + roll % 2), 0, 0, 0.51f, 0.51f});
            ASSERT_EQ(chooser.GetDice(atHome), 1 + roll % 2);
        }
        EXPECT_EQ(chooser.FindRecentDiceForPlayer(0), 0);
        // By now the rolls are far past the two entries, and the last one, 0.5, still applies:
        // 0.49 turns the 3 into a 6.
        Random::Script({DrawOf(3), 0, 0, 0.49f, 0.49f});
        EXPECT_EQ(chooser.GetDice(atHome), 6);
    }
}

TEST(LudoChooser, SeededGamesAlwaysEndAlsoWithoutTables) {
    const QList<int> home{-1, -1, -1, -1};
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        // The seed also selects the setup: odd seeds fill four seats and even ones two, and in
        // each group of four the last two play without tables. Each combination gets ten games.
        TestBoard board(ludo, seed % 2 ? QList{Human(home), Bot(home), Bot(home), Bot(home)}
                                       : QList{Human(home), {}, Bot(home)});
        FuzzyDiceManipulator chooser(seed % 4 < 2 ? DiceConfig::BuiltIn() : std::make_shared<DiceConfig>());
        EXPECT_GT(board.PlayOut([&] { return chooser.GetDice(board); }, 2000), 0) << seed;
    }
}

TEST(PlayerFavour, FollowsTheTableByGamesPlayed) {
    const QList<OfflineGameData> three{{0, 40, -4}, {10, 20, -2}, {20, 10, -1}};
    // The amount slides from the row that covers the number of games towards the next one. Five
    // games are halfway to the 10 of the second row, so its 20 has moved halfway to 10 and gives
    // 15. Past the end the last amount holds, and an empty table gives 0.
    for (const auto& [games, table, expected] :
         std::vector<std::tuple<int, QList<OfflineGameData>, float>>{{0, three, 40},
                                                                     {5, three, 15},
                                                                     {10, three, 10},
                                                                     {99, three, 10},
                                                                     {2, {{5, 10, 0}, {15, 20, 0}}, 14},
                                                                     {0, {{5, 7, 0}}, 7},
                                                                     {3, {}, 0}})
        EXPECT_FLOAT_EQ(PlayerFavourManipulator::FavourAfter(games, table, true), expected) << games;
    // False selects the third column: halfway from -2 to -1.
    EXPECT_FLOAT_EQ(PlayerFavourManipulator::FavourAfter(5, three, false), -1.5);
}

TEST(PlayerFavour, ItsLabelIsShortForAnyAmount) {
    // Amounts are rounded to one decimal and very large ones use an exponent. A small negative
    // amount must become "0", not "-0".
    const std::pair<float, const char*> amounts[] = {
        {40, "40"},         {-1.5f, "-1.5"},  {0.26f, "0.3"},        {-0.04f, "0"},
        {999999, "999999"}, {1e30f, "1e+30"}, {-2.5e7f, "-2.5e+07"}, {std::numeric_limits<float>::infinity(), "inf"}};
    for (const auto& [amount, shown] : amounts)
        EXPECT_EQ(PlayerFavourManipulator::FormatAmount(amount), shown) << amount;
}

TEST(KillRate, OnlyAValidDocumentReplacesTheCachedOne) {
    const QString cached = R"({"more":{"min":6,"max":8},"noKillRate":40})";
    // Stored before the scene is loaded, so that MConfig finds it when it starts.
    Preferences::SetString("m_config_data_json_v35", cached);
    LoadTestScene("import Pexaro.Dice\nItem { MConfig { isTestMode: false } }");
    MConfig* config = MConfig::GetInstance();
    for (const char* refused : {R"({"more":{"min":3,"max":9}})", R"({"more":{"min":9,"max":9}})", "{"})
        config->SetMConfigData(refused);
    EXPECT_EQ(config->mConfigData->noKillRate, 40);
    EXPECT_EQ(Preferences::GetString("m_config_data_json_v35"), cached);

    // Two seats and a computer that takes a human add 21 to the rate.
    const TestBoard board(ludo, {Bot({3}), {}, Human({Opposite(7)})});
    // The rate is 40 + 21 = 61. A draw of 0.605 lies below 0.61, so the capturing 4 is refused and
    // the next draw supplies the 1. The third draw, 0.615, lies above it and lets the 4 stand.
    Random::Script({0.605f, DrawOf(1), 0.615f});
    EXPECT_EQ(KillAssist::CheckForKill(board, 4), 1);
    EXPECT_EQ(KillAssist::CheckForKill(board, 4), 4);
}
