/*
 * Each strategy is a list of preferences tried in order; the first with a pick decides, and a
 * fallback gives a place when none has. Picks are places in `movable`, while the tests get the
 * pawn's index in its own count, which LudoTrack converts to cells of the shared track.
 */
#include "match/bots/Strategies.h"

#include "board/boards/LudoBoard.h"

namespace {

using Pick = PawnChoice::Pick;

constexpr int snakesReach = 12;
constexpr int ludoReach = 6;

int SafestSnakesPawn(const PawnChoice& choice) {
    // Only the last opponent on the board is feared, which keeps the computer beatable.
    const auto landsSafely = [&](int index) {
        // A pawn already on a safe cell is not a candidate. When none passes, the draw is among
        // all movable pawns.
        if (choice.opponents.isEmpty() || choice.safeCells.contains(index))
            return false;
        const int chaser = choice.opponents.last();
        const int landing = index + choice.dice;
        // With the chaser at 20, landings from 21 to 32 are in reach unless the cell is safe; 20
        // and 33 are not.
        return chaser >= landing || landing > chaser + snakesReach || choice.safeCells.contains(landing);
    };
    const QList<int> safe = choice.All(landsSafely);
    return *PawnChoice::AnyOf(safe.isEmpty() ? choice.All([](int) { return true; }) : safe);
}

/// A choice as seen on the Ludo board's shared track.
struct LudoTrack {
    int Cell(int index) const { return LudoBoard::ToWorldIndex(index, choice.turnIndex); }
    int Landing(int index) const { return Cell(index + choice.dice); }
    bool IsSheltered(int cell) const { return cell > LudoBoard::trackLength || choice.safeCells.contains(cell); }

    bool IsPawnSafeAfterMoving(int index) const {
        const int landing = Landing(index);
        // For a landing on 20 an opponent from 14 to 20 is a danger; one on 21 is already ahead.
        return std::ranges::none_of(choice.opponents,
                                    [&](int cell) { return cell >= landing - ludoReach && cell <= landing; });
    }

    Pick GetPawnForChasing() const {
        const auto isExposed = [&](int index) { return !IsSheltered(Cell(index)); };
        const QList<int> exposed = choice.All(isExposed);
        if (exposed.isEmpty())
            return choice.First([&](int index) { return IsPawnSafeAfterMoving(index); });
        if (const Pick pick = choice.First([&](int index) { return isExposed(index) && IsPawnSafeAfterMoving(index); }))
            return pick;
        // No exposed pawn gets away, so the least advanced moves: indices 30 and 12 at places 0
        // and 2 give place 2.
        return std::ranges::min(exposed, {}, [&](int place) { return choice.movable[place]; });
    }

    // A reference, so the track must not outlive the choice.
    const PawnChoice& choice;
};

} // namespace

int ChooseSnakesPawn(const PawnChoice& choice) {
    if (const Pick pick = choice.Last([&](int index) { return choice.opponents.contains(index + choice.dice); }))
        return *pick;
    if (const Pick pick = choice.Finishing())
        return *pick;
    if (const Pick pick = choice.Entering())
        return *pick;
    if (const Pick pick = choice.First([&](int index) { return choice.ladderFeet.contains(index + choice.dice); }))
        return *pick;
    return SafestSnakesPawn(choice);
}

int ChooseLudoPawn(const PawnChoice& choice) {
    const LudoTrack track{choice};
    const auto captures = [&](int index) { return choice.opponents.contains(track.Landing(index)); };
    const auto findsShelter = [&](int index) { return track.IsSheltered(track.Landing(index)); };
    const auto findsShortcut = [&](int index) { return choice.ladderFeet.contains(track.Cell(index) + choice.dice); };

    if (const Pick pick = choice.Last(captures))
        return *pick;
    if (const Pick pick = choice.Entering())
        return *pick;
    if (const Pick pick = choice.Finishing())
        return *pick;
    if (const Pick pick = PawnChoice::AnyOf(choice.All(findsShelter)))
        return *pick;
    if (const Pick pick = choice.First(findsShortcut))
        return *pick;
    // Nothing is picked when every pawn is sheltered and none would be safe after moving; place 0
    // exists because `movable` is not empty.
    return track.GetPawnForChasing().value_or(0);
}
