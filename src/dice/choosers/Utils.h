#pragma once

#include "engine/core/Random.h"

/// Chance and range tests shared by the dice choosers and the computer players.
namespace Utils {

/// Always true from 1 up, never true from 0 down.
inline bool ProbabilisticBoolean(float probability) {
    return Random::Value() < probability;
}

/// `max` itself is out of range.
template <class T>
constexpr bool IsInRangeOf(T value, T min, T max) {
    return min <= value && value < max;
}

} // namespace Utils
