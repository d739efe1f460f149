/*
 * Runs the Snakes and Ladders and Ludo pawn choosers over tables of small positions and compares
 * the index of the pawn each one picks. A table shares one PawnChoice with the fixed cells of its
 * board, and each row fills in the dice, the movable pawns and the opponents. The lot is scripted
 * before each call, so that even a random choice has one right answer.
 */
#include "match/bots/Strategies.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

// `expected` is an index into `movable`, not a cell. With dice 6, pawns {-1, 94, 30} and an
// opponent on 36, the third pawn captures because 30 + 6 = 36, so the answer is 2.
struct Case {
    const char* preference;
    int dice;
    QList<int> movable;
    QList<int> opponents;
    int expected;
    float lot = 0;
};

void Check(int (*choose)(const PawnChoice&), PawnChoice choice, const std::vector<Case>& cases) {
    for (const Case& test : cases) {
        choice.dice = test.dice;
        choice.movable = test.movable;
        choice.opponents = test.opponents;
        Random::Script({test.lot});
        EXPECT_EQ(choose(choice), test.expected) << test.preference;
    }
}

} // namespace

TEST(Strategies, SnakesAndLaddersPreferencesComeInOrder) {
    // The fear of a chaser ends between 12 and 13 cells: from 60 and 61 with dice 2 the pawns land
    // on 62 and 63, and only the second is out of reach of 50.
    Check(ChooseSnakesPawn, {.lastIndex = 100, .safeCells = {21, 41}, .ladderFeet = {8}},
          {
              {"a capture over finishing and entering", 6, {-1, 94, 30}, {36}, 2},
              {"the later of two captures", 2, {10, 30, 50}, {12, 32}, 1},
              {"finishing over entering", 6, {-1, 94}, {}, 1},
              {"entering over a ladder", 6, {2, -1}, {}, 1},
              {"a ladder over safety", 3, {70, 5}, {30}, 1},
              {"landing 13 ahead of the chaser, not 12", 2, {60, 61}, {50}, 1},
              {"staying behind the chaser", 2, {55, 30}, {50}, 1},
              {"landing on a safe cell", 3, {36, 38}, {35}, 1},
              {"not giving up a safe cell", 2, {21, 30}, {50}, 1},
              {"only the last opponent is feared", 2, {72, 52}, {50, 70}, 1},
              {"any pawn by lot when none is safe", 2, {52, 53, 54}, {50}, 2, 0.9f},
          });
}

TEST(Strategies, LudoPreferencesComeInOrder) {
    // Entering comes before finishing here, the reverse of the table above: with dice 6, 51 would
    // reach 57, yet the pawn at -1 is chosen.
    Check(ChooseLudoPawn, {.lastIndex = 57, .safeCells = {1, 9, 14, 22}},
          {
              {"a capture over entering", 6, {-1, 24}, {30}, 1},
              {"the later of two captures", 2, {3, 30, 40}, {5, 32}, 1},
              {"entering over finishing", 6, {51, -1}, {}, 1},
              {"finishing over a safe landing", 3, {6, 54}, {}, 1},
              {"the home column", 3, {30, 50}, {}, 1},
              {"one of the safe landings by lot", 3, {30, 6, 19}, {}, 2, 0.9f},
              {"the exposed pawn that gets out of reach", 2, {9, 30, 40}, {26}, 2},
              {"the hindmost exposed pawn when none does", 2, {9, 40, 30}, {28, 38}, 2},
              {"the sheltered pawn that lands out of reach", 2, {9, 22}, {7}, 1},
              {"the first pawn when all are sheltered and chased", 2, {22, 9}, {7, 20}, 0},
          });
}
