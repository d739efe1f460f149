/*
 * Draws one die value per call, either from a part of the range 1 to 6 or by first choosing
 * between two parts at a given probability. The chance-based draws are built from the plain range
 * draws.
 */
#pragma once

#include "dice/choosers/DiceValues.h"
#include "dice/choosers/Utils.h"

/// Single draws that lean one way or another, whatever the board holds.
namespace BiasedDice {

// `num` has to be at least 2: 4 draws from 1 to 3, but 1 would ask for 1 to 0.
inline int GetDiceLessThan(int num) {
    return DiceValues::Between(1, num - 1);
}

inline int GetDiceLessThanOrEqualTo(int num) {
    return DiceValues::Between(1, num);
}

// `num` may be 5 at most, since 6 would ask for 7 to 6.
inline int GetDiceMoreThan(int num) {
    return DiceValues::Between(num + 1, 6);
}

inline int GetDiceMoreThanOrEqualTo(int num) {
    return DiceValues::Between(num, 6);
}

inline int GetDiceWithBigNumber() {
    return GetDiceMoreThan(3);
}

inline int GetDiceWithSmallNumber() {
    return GetDiceLessThanOrEqualTo(3);
}

inline int GetDiceWithNoChanceOfGettingSix() {
    return GetDiceLessThan(6);
}

// The fallback cannot yield a six, so `probability` is the whole chance of one.
inline int GetDiceWithSpecifiedChanceOfGettingSix(float probability) {
    return Utils::ProbabilisticBoolean(probability) ? 6 : GetDiceWithNoChanceOfGettingSix();
}

inline int GetDiceWithLowChanceOfGettingSix() {
    return GetDiceWithSpecifiedChanceOfGettingSix(0.05f);
}

inline int GetDiceWithHighChanceOfGettingSix() {
    return GetDiceWithSpecifiedChanceOfGettingSix(0.75f);
}

// Not an even draw: a six has a chance of 0.05, against 1 in 6 on a fair die.
inline int GetNeutralDice() {
    return GetDiceWithLowChanceOfGettingSix();
}

inline int GetDiceWithLowChanceOfBigNumber() {
    return Utils::ProbabilisticBoolean(0.25f) ? GetDiceWithBigNumber() : GetDiceWithSmallNumber();
}

inline int GetDiceWithHighChanceOfBigNumber() {
    return Utils::ProbabilisticBoolean(0.75f) ? GetDiceWithBigNumber() : GetDiceWithSmallNumber();
}

} // namespace BiasedDice
