#pragma once

#include "foundation/match/MatchEnums.h"

#include <QList>

#include <functional>

/// One seat, as the choosers see it.
struct SeatState {
    EPlayerType type = EPlayerType::Empty;
    QList<int> pawns;         ///< Board indices as the seat counts them: -1 at home, above 0 on the board.
    float progress = 0;       ///< In percent, a pawn at home counting 0.
    float signedProgress = 0; ///< In percent, a pawn at home counting -1.
    float gapFavour = 0;
    float rankFavour = 0;
    bool hasFinished = false;
    bool hasMoved = false;

    bool IsHuman() const { return type == EPlayerType::Human; }
    bool IsBot() const { return type == EPlayerType::Bot; }
};

/// A pawn and the turn index of its seat.
struct PawnState {
    int seat = 0;
    int index = -1;

    bool IsOnBoard() const { return index > 0; }
};

/// A snake, ladder or jump.
struct MoverState {
    int start = 0;
    int end = 0;
};

/// The board at the start of a turn: all that a chooser knows of the match.
struct BoardState {
    QList<SeatState> seats; ///< By turn index.
    int current = 0;        ///< The turn index of the seat that is about to roll.
    int lastIndex = 0;
    QList<int> safePos;
    QList<MoverState> rewardingPlatforms;
    QList<MoverState> unRewardingPlatforms;

    /// The cell on which seats meet, for an index as the given seat counts it.
    std::function<int(int index, int seat)> toSharedIndex;
    /// Whether the rolling seat's pawn with that number can move by a value.
    std::function<bool(int pawn, int dice)> isPawnMovable;
    /// Asks the rolling seat whether a value moves any pawn; the seat keeps count of such questions.
    std::function<bool(int dice)> hasMovablePawn;

    const SeatState& Player() const { return seats[current]; }
    int SharedIndex(PawnState pawn) const { return toSharedIndex(pawn.index, pawn.seat); }

    QList<PawnState> OwnPawns() const;
    /// Seat by seat, in turn order.
    QList<PawnState> OpponentPawns() const;
};

QList<PawnState> OnBoard(QList<PawnState> pawns);
bool StartsAt(const QList<MoverState>& movers, int cell);
