/*
 * Reduces the board and the seats to numbers for the strategies, and holds the preferences that
 * both games share.
 */
#include "match/bots/PawnChoice.h"

#include "board/boards/GameBoard.h"
#include "board/setup/GameMaster.h"
#include "engine/core/Random.h"

PawnChoice PawnChoice::Facing(const APlayer& seat, const PawnList& movablePawns, int dice) {
    const GameBoard& board = *GameBoard::Instance();
    PawnChoice choice{.dice = dice,
                      .turnIndex = seat.turnIndex,
                      .lastIndex = board.GetLastIndex(),
                      .safeCells = board.safePos,
                      .ladderFeet = board.rewardingPlatforms.startIndex,
                      .ladderTops = board.rewardingPlatforms.endIndex,
                      .snakeHeads = board.unRewardingPlatforms.startIndex};
    // The order is kept, so a place in `movable` is also the pawn's place in `movablePawns`.
    for (const APawn* pawn : movablePawns)
        choice.movable.append(pawn->CurrentBoardIndex);
    for (const APlayer* other : GameMaster::GetInstance()->GetAllInitializePlayers()) {
        if (!other || other == &seat || !other->IsSeated())
            continue;
        for (const APawn* pawn : other->allPawns) {
            // Each seat has its own count, so opponents are stored by world index to be comparable
            // with one another.
            if (pawn && pawn->IsOnBoard())
                choice.opponents.append(board.GetLocalToWorldIndex(pawn->CurrentBoardIndex, other));
        }
    }
    return choice;
}

PawnChoice::Pick PawnChoice::AnyOf(const QList<int>& places) {
    // An empty list has nothing to draw from and gives no opinion.
    return places.isEmpty() ? Pick() : places[Random::Range(0, int(places.size()))];
}

PawnChoice::Pick PawnChoice::Entering() const {
    return First([&](int index) { return dice == DiceValue::enter && index < BoardIndex::first; });
}

PawnChoice::Pick PawnChoice::Finishing() const {
    // Needs the exact number: with lastIndex 100 and a 4, only a pawn at 96 finishes.
    return First([&](int index) { return index + dice == lastIndex; });
}
