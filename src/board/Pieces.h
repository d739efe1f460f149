#pragma once

#include <QList>
#include <QPointer>

class APawn;
class APlayer;

using PawnList = QList<QPointer<APawn>>;
using PlayerList = QList<QPointer<APlayer>>;

/// A match always has this many seats; those that nobody plays are empty.
inline constexpr int seatCount = 4;

/// A pawn counts its own way: at home, entering, then from the first cell to the board's last index.
namespace BoardIndex {
inline constexpr int home = -1;
inline constexpr int entering = 0;
inline constexpr int first = 1;
} // namespace BoardIndex

/// The dice values that mean more than a number of steps.
namespace DiceValue {
inline constexpr int enter = 6;
inline constexpr int straightToFinish = 100; ///< Only the developer's roller gives it.
} // namespace DiceValue
