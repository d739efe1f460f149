/*
 * Checks the order of preference by which OnlineBotLogic::Choose picks a pawn. Each case sets up a
 * position in which a preferred move competes with others on one common board, with the random
 * draw fixed beforehand.
 */
#include "match/online/OnlineBotLogic.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

TEST(OnlineBotLogic, PreferencesComeInOrder) {
    const struct {
        const char* preference;
        bool isLudo;
        int dice;
        QList<int> movable;
        QList<int> opponents;
        // A place in the movable list, not a cell. In the second case 20 + 2 = 22 and 24 + 2 = 26
        // both capture, and 1 stands for the pawn on 24.
        int expected;
        float lot = 0;
    } cases[] = {
        {"entering before a capture", false, 6, {20, -1}, {26}, 1},
        {"the last of two captures", false, 2, {20, 24, 98}, {22, 26}, 1},
        {"a capture on a safe cell", false, 2, {98, 7}, {9}, 1},
        {"the finish before a safe cell", false, 2, {7, 98}, {}, 1},
        {"a safe cell by lot, before a ladder", false, 2, {28, 7, 12}, {}, 2, 0.9f},
        {"a ladder", false, 2, {20, 28}, {}, 1},
        {"not onto a snake", false, 2, {38, 20}, {}, 1},
        {"out of reach, when every move meets a snake", false, 2, {38, 58}, {36}, 1},
        {"Ludo knows no ladders", true, 2, {20, 28}, {}, 0},
        {"an exposed pawn before a sheltered one", true, 2, {9, 20}, {}, 1},
        {"the hindmost when all stay in reach", true, 2, {30, 20}, {19, 29}, 1},
        {"a sheltered pawn that lands out of reach", true, 2, {9, 14}, {5}, 1},
        {"else the first", true, 2, {14, 9}, {10}, 0},
    };
    for (const auto& test : cases) {
        // With a dice of 2, the pawn on 98 finishes at 100, 7 reaches the safe cell 9, 28 the
        // ladder at 30, and 38 the snake at 40.
        const PawnChoice choice{.dice = test.dice,
                                .lastIndex = 100,
                                .movable = test.movable,
                                .opponents = test.opponents,
                                .safeCells = {9, 14},
                                .ladderFeet = {30},
                                .snakeHeads = {40, 60}};
        // Scripted anew before each choice, so that a draw between equal moves gives the same pawn
        // on every run.
        Random::Script({test.lot});
        EXPECT_EQ(OnlineBotLogic::Choose(choice, test.isLudo), test.expected) << test.preference;
    }
}
