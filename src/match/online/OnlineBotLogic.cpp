/*
 * Picks a pawn by asking a fixed list of preferences in turn and taking the first that has an
 * opinion. GetBestPawnToMove sets the die, collects the movable pawns and describes them as a
 * PawnChoice; Choose then returns a place in that list, not a board index.
 */
#include "match/online/OnlineBotLogic.h"

#include "board/boards/LudoBoard.h"
#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/match/CurrentGame.h"

namespace {

using Pick = PawnChoice::Pick;

/// The preferences, each of which may have no opinion.
struct Chooser {
    // Ludo indices count from each seat's own start, so they are turned into shared cells before
    // they are compared with other pawns or safe cells.
    int Cell(int index) const { return isLudo ? LudoBoard::ToWorldIndex(index, choice.turnIndex) : index; }
    int Landing(int index) const { return Cell(index + choice.dice); }

    // A pawn landing on 20 is in danger from opponents on 14 to 20, one die's reach behind it;
    // those on 13 or 21 do not count.
    bool IsPawnSafeAfterMoving(int index) const {
        constexpr int stepsToLookFor = 6;
        const int landing = Landing(index);
        return std::ranges::none_of(choice.opponents,
                                    [&](int cell) { return cell >= landing - stepsToLookFor && cell <= landing; });
    }

    Pick CheckForBirth() const { return choice.Entering(); }
    Pick CheckForHome() const { return choice.Finishing(); }

    Pick CheckForKill() const {
        // Pawns below the first cell are left out, since their landing is not their index plus the
        // die.
        return choice.Last(
            [&](int index) { return index >= BoardIndex::first && choice.opponents.contains(Landing(index)); });
    }

    Pick GetSafePawn() const {
        return PawnChoice::AnyOf(choice.All([&](int index) { return choice.safeCells.contains(Landing(index)); }));
    }

    Pick CheckForGoodPlatforms() const {
        return choice.First([&](int index) { return !isLudo && choice.ladderFeet.contains(Landing(index)); });
    }

    Pick CheckForSnake() const {
        // Off the Ludo board this has an opinion whenever some pawn misses the snakes, so the
        // chasing preference is reached there only if every landing is a snake's head.
        return choice.First([&](int index) { return !isLudo && !choice.snakeHeads.contains(Landing(index)); });
    }

    Pick GetPawnForChasing() const {
        const auto isExposed = [&](int index) { return !choice.safeCells.contains(Cell(index)); };
        // With every pawn on a safe cell, one moves only if it ends out of reach; otherwise there
        // is no opinion.
        if (!choice.First(isExposed))
            return choice.First([&](int index) { return IsPawnSafeAfterMoving(index); });

        const auto isCandidate = [&](int index) { return isExposed(index) || choice.ladderTops.contains(index); };
        if (const Pick pick =
                choice.First([&](int index) { return isCandidate(index) && IsPawnSafeAfterMoving(index); }))
            return pick;
        // An exposed pawn was found above, so the list is not empty, as min requires. The
        // candidate with the lowest index, the one furthest back, is taken.
        return std::ranges::min(choice.All(isCandidate), {}, [&](int place) { return choice.movable[place]; });
    }

    const PawnChoice& choice;
    bool isLudo;
};

// The order is the priority: a capture goes before finishing, and a safe cell before a ladder.
constexpr std::pair<Pick (Chooser::*)() const, const char*> preferences[] = {
    {&Chooser::CheckForBirth, "birth pawn found"},
    {&Chooser::CheckForKill, "kill pawn found"},
    {&Chooser::CheckForHome, "home reaching pawn found"},
    {&Chooser::GetSafePawn, "safe pawn found"},
    {&Chooser::CheckForGoodPlatforms, "good platform pawn found"},
    {&Chooser::CheckForSnake, "snake avoiding pawn found"},
    {&Chooser::GetPawnForChasing, "chasing  pawn found"},
};

} // namespace

int OnlineBotLogic::Choose(const PawnChoice& choice, bool isLudo) {
    const Chooser chooser{choice, isLudo};
    for (const auto& [preference, found] : preferences) {
        if (const Pick pick = (chooser.*preference)()) {
            Log::Info(found);
            return *pick;
        }
    }
    Log::Info("default pawn found");
    // The first place is valid because the list is not empty.
    return 0;
}

APawn* OnlineBotLogic::GetBestPawnToMove(APlayer& currentTurnPlayer, int dice) {
    TurnHandlerProvider::Current()->GetTurnData()->SetDice(dice);
    const PawnList movable = currentTurnPlayer.GetInteractablePawns(dice, true);
    if (movable.isEmpty())
        return nullptr;
    const EGameName game = CurrentGame::GetCurrentGameType();
    Log::Info("asking for bot logic " + EnumName(game));
    return movable[Choose(PawnChoice::Facing(currentTurnPlayer, movable, dice), game == EGameName::Ludo)];
}
