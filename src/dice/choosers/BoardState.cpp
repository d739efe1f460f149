/*
 * Flattens the seats' pawn lists into pairs of seat and index, and offers the filter and lookup
 * that go with them.
 */
#include "dice/choosers/BoardState.h"

#include <algorithm>

QList<PawnState> BoardState::OwnPawns() const {
    QList<PawnState> pawns;
    for (int index : Player().pawns)
        pawns.append({current, index});
    return pawns;
}

QList<PawnState> BoardState::OpponentPawns() const {
    QList<PawnState> pawns;
    for (int seat = 0; seat < seats.size(); ++seat) {
        // Pawns at home are included for the other seats; `OnBoard` removes them.
        if (seat == current)
            continue;
        for (int index : seats[seat].pawns)
            pawns.append({seat, index});
    }
    return pawns;
}

// Filters its own copy, so the caller's list stays whole. Index 0 is dropped along with -1.
QList<PawnState> OnBoard(QList<PawnState> pawns) {
    pawns.removeIf([](PawnState pawn) { return !pawn.IsOnBoard(); });
    return pawns;
}

bool StartsAt(const QList<MoverState>& movers, int cell) {
    return std::ranges::find(movers, cell, &MoverState::start) != movers.end();
}
