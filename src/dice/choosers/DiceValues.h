#pragma once

#include <QList>

#include <concepts>

/// Lists of dice values, and uniform draws from them.
namespace DiceValues {

/// What a search gives when no value has the wanted effect.
inline constexpr int none = -1;

constexpr bool IsFace(int value) {
    return value >= 1 && value <= 6;
}

/// The faces that pass a test, ascending.
QList<int> Where(std::predicate<int> auto passes) {
    QList<int> values;
    for (int value = 1; value <= 6; ++value) {
        if (passes(value))
            values.append(value);
    }
    return values;
}

QList<int> Except(const QList<int>& excluded);
/// Appends a value if it is a face that the list does not hold yet.
void Collect(QList<int>& values, int value);

int Any();
int Between(int lowest, int highest);
/// `none` for an empty list.
int AnyOf(const QList<int>& values);
/// Any face at all when every face is excluded.
int AnyExcept(const QList<int>& excluded);

/// The entry of a table of chances for a count that may have outgrown it; 0 for an empty table.
float ChanceAt(const QList<float>& table, int count);

} // namespace DiceValues
