/*
 * Builds lists of die faces and makes uniform draws from them through Random, whose upper bound is
 * exclusive.
 */
#include "dice/choosers/DiceValues.h"

#include "engine/core/Random.h"

namespace DiceValues {

QList<int> Except(const QList<int>& excluded) {
    return Where([&](int value) { return !excluded.contains(value); });
}

void Collect(QList<int>& values, int value) {
    if (IsFace(value) && !values.contains(value))
        values.append(value);
}

int Any() {
    return Between(1, 6);
}

int Between(int lowest, int highest) {
    return Random::Range(lowest, highest + 1);
}

int AnyOf(const QList<int>& values) {
    return values.isEmpty() ? none : values[Random::Range(0, static_cast<int>(values.size()))];
}

int AnyExcept(const QList<int>& excluded) {
    const QList<int> allowed = Except(excluded);
    return allowed.isEmpty() ? Any() : AnyOf(allowed);
}

// The last entry also serves counts past the end: with {0, 0.5, 1} a count of 1 gives 0.5 and a
// count of 7 gives 1.
float ChanceAt(const QList<float>& table, int count) {
    return table.isEmpty() ? 0 : table.value(count, table.last());
}

} // namespace DiceValues
