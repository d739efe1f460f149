/*
 * Builds a BoardState from bare seats and supplies the rules that a chooser asks about: shared
 * cells, movable pawns, safe cells, ladders and snakes. PlayOut lets a chooser play a whole game
 * on it, moving the first pawn that can move and refreshing each seat's progress after a move. The
 * helpers at the end turn a random choice into the set of its values and a wanted face into the
 * draw that gives it.
 */
#pragma once

#include "board/boards/LudoBoard.h"
#include "dice/choosers/BoardState.h"

#include <set>

inline SeatState Seat(EPlayerType type, QList<int> pawns) {
    SeatState seat;
    seat.type = type;
    seat.pawns = std::move(pawns);
    return seat;
}

inline SeatState Human(QList<int> pawns) {
    return Seat(EPlayerType::Human, std::move(pawns));
}

inline SeatState Bot(QList<int> pawns) {
    return Seat(EPlayerType::Bot, std::move(pawns));
}

/// A board without a scene, on which games can be played by the bare rules.
class TestBoard : public BoardState {
public:
    TestBoard(EGameName game, QList<SeatState> players) {
        const bool isLudo = game == EGameName::Ludo;
        seats = std::move(players);
        // Seats that were not given stay without pawns, and PlayOut passes over them.
        seats.resize(4);
        lastIndex = isLudo ? 57 : 100;
        safePos = isLudo ? QList{1, 9, 14, 22, 27, 35, 40, 48} : QList{1, 21, 41, 60, 81, 100};
        if (!isLudo) {
            rewardingPlatforms = {{8, 31}, {17, 38}, {30, 52}, {43, 63}, {66, 85}, {71, 92}};
            unRewardingPlatforms = {{25, 5}, {47, 26}, {58, 37}, {76, 55}, {88, 69}, {94, 73}, {99, 61}};
        }
        toSharedIndex = [isLudo](int index, int seat) { return isLudo ? LudoBoard::ToWorldIndex(index, seat) : index; };
        // A pawn on the track may not overshoot: on 100 cells, 97 + 3 is allowed and 97 + 4 is
        // not. A pawn at home, at -1, needs a six.
        isPawnMovable = [this](int pawn, int dice) {
            const int index = Player().pawns[pawn];
            return index > 0 ? index + dice <= lastIndex : dice == 6;
        };
        hasMovablePawn = [this](int dice) { return FirstMovablePawn(dice) >= 0; };
        UpdateProgress();
    }
    // The functions set in the constructor hold this board's address, so a copy would go on asking
    // the original.
    TestBoard(const TestBoard&) = delete;

    /// Plays until a seat has finished and gives the number of rolls; -1 for a value that is no face, or a game too
    /// long.
    int PlayOut(const std::function<int()>& choose, int mostRolls) {
        for (int rolls = 1; rolls <= mostRolls; ++rolls) {
            const int dice = choose();
            if (dice < 1 || dice > 6)
                return -1;
            Move(dice);
            // Looked at before the turn passes, while Player() is still the seat that moved. A
            // seat without pawns would count as finished here, 0 being equal to 0, but the loop
            // below never stops on one.
            if (Player().pawns.count(lastIndex) == Player().pawns.size())
                return rolls;
            // A six keeps the turn. Any other value goes on at least one seat, and further while
            // the seat has no pawns.
            for (bool passes = dice != 6; passes; passes = Player().pawns.isEmpty())
                current = (current + 1) % 4;
        }
        return -1;
    }

private:
    int FirstMovablePawn(int dice) const {
        for (int pawn = 0; pawn < Player().pawns.size(); ++pawn) {
            if (isPawnMovable(pawn, dice))
                return pawn;
        }
        return -1;
    }

    void Move(int dice) {
        const int pawn = FirstMovablePawn(dice);
        if (pawn < 0)
            return;
        int& index = seats[current].pawns[pawn];
        // Leaving home puts the pawn on cell 1, however large the six that freed it.
        index = index > 0 ? index + dice : 1;
        // No ladder or snake ends where another starts, so a pawn is carried at most once, as from
        // 17 to 38.
        for (MoverState mover : rewardingPlatforms + unRewardingPlatforms)
            index = index == mover.start ? mover.end : index;
        // Captures are judged on the cell where a ladder or snake has left the pawn. A safe cell
        // skips the search entirely; elsewhere every pawn of other seats on that shared cell goes
        // home.
        for (int seat = 0; seat < 4 && !safePos.contains(index); ++seat) {
            for (int& other : seats[seat].pawns) {
                if (seat != current && toSharedIndex(other, seat) == toSharedIndex(index, current))
                    other = -1;
            }
        }
        UpdateProgress();
    }

    void UpdateProgress() {
        for (SeatState& seat : seats) {
            seat.progress = seat.signedProgress = 0;
            for (int index : std::as_const(seat.pawns)) {
                // Pawns at {100, -1} on 100 cells have a share of 0.5 each, giving a progress of
                // 50 and a signed one of 49.5. Without pawns the loop does not run, so nothing is
                // divided by zero.
                const float share = 100.f / static_cast<float>(seat.pawns.size() * lastIndex);
                seat.progress += share * static_cast<float>(std::max(index, 0));
                seat.signedProgress += share * static_cast<float>(index);
            }
        }
    }
};

/// Every value that a draw gives in a few hundred tries.
inline std::set<int> ValuesOf(const std::function<int()>& draw) {
    // The set is sorted, so tests can list the expected values in rising order.
    std::set<int> values;
    for (int tries = 0; tries < 400; ++tries)
        values.insert(draw());
    return values;
}

/// The draw that gives a face among six.
constexpr float DrawOf(int face) {
    // Aims at the middle of the face's sixth, away from rounding at its edges: a four gives 3.5 /
    // 6, about 0.583.
    return (static_cast<float>(face) - 0.5f) / 6;
}

// Draws that pass and fail any chance short of certainty.
inline constexpr float passes = 0;
inline constexpr float fails = 0.999f;
