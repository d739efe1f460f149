#pragma once

#include "board/Pieces.h"

#include <QList>

#include <algorithm>
#include <optional>

/// All that a computer seat looks at when it picks a pawn, as plain numbers.
struct PawnChoice {
    /// A place in `movable`; nothing when a preference has no opinion.
    using Pick = std::optional<int>;

    /// The choice that `seat` faces on the scene's board.
    static PawnChoice Facing(const APlayer& seat, const PawnList& movablePawns, int dice);

    /// The first and the last movable pawn whose index passes `test`, and the places of all that do.
    Pick First(auto test) const {
        const QList<int> places = All(test);
        return places.isEmpty() ? Pick() : places.first();
    }
    Pick Last(auto test) const {
        const QList<int> places = All(test);
        return places.isEmpty() ? Pick() : places.last();
    }
    QList<int> All(auto test) const {
        QList<int> places;
        for (int place = 0; place < movable.size(); ++place) {
            if (test(movable[place]))
                places.append(place);
        }
        return places;
    }
    static Pick AnyOf(const QList<int>& places);

    Pick Entering() const;
    Pick Finishing() const;

    int dice = 0;
    int turnIndex = 0;
    int lastIndex = 0;
    QList<int> movable{};   ///< Indices in the seat's own count, in pawn order.
    QList<int> opponents{}; ///< World indices of the other seats' pawns on the board, in seat and pawn order.
    QList<int> safeCells{};
    QList<int> ladderFeet{};
    QList<int> ladderTops{};
    QList<int> snakeHeads{};
};
