/*
 * Two ways to feed the shared grid. The classic arranger lays out the board's current list as it
 * comes and restyles waiting pawns at turn start, while the Ludo one remembers the order last used
 * for each cell.
 */
#include "board/arrangers/GridArrangers.h"

#include "board/boards/LudoBoard.h"
#include "board/seats/APlayer.h"

void ClassicPawnArranger::ArrangePawnInBoard(int arrangePos) {
    const PawnList pawns = gameBoard->GetAllPawnsAtIndex(arrangePos);
    if (pawns.isEmpty())
        return;
    Log::Info(QStringLiteral("total pawns to arrange is : %1").arg(pawns.size()));
    ArrangeInGrid(pawns, arrangePos, {.singleScale = 1, .offset = {0.47f, 0.43f}});
}

void ClassicPawnArranger::ArrangeStartPosPawns(int, const PlayerList& allPlayers) {
    constexpr double pawnScaleAtStart = 0.8;
    constexpr int orderAtStart = 258;
    for (const APlayer* seat : allPlayers) {
        for (APawn* pawn : seat->allPawns) {
            // Pawns on the board are skipped, because their scale and order come from the grid of
            // their cell.
            if (pawn && !pawn->IsOnBoard()) {
                pawn->UpdatePawnVisualScale(pawnScaleAtStart);
                pawn->UpdateSortingOrder(orderAtStart);
            }
        }
    }
}

void LudoPawnArranger::ArrangePawnInBoard(int arrangePos) {
    const PawnList pawns = gameBoard->GetAllPawnsAtIndex(arrangePos);
    // The remembered list decides the slots. If it holds A, B and the board now reports B, A, the
    // order A, B stays and neither pawn swaps places. The grid is still applied, which restores
    // position and scale.
    PawnList& laidOut = pawnsInPos[arrangePos];
    if (!IsItemSimilarInTwoList(laidOut, pawns))
        laidOut = pawns;
    else if (!pawns.isEmpty())
        Log::Info("No need to arrange pawns ");
    ArrangeInGrid(laidOut, arrangePos, {.singleScale = 1.35, .offset = {0.52f, 0.52f}});
}

bool LudoPawnArranger::IsItemSimilarInTwoList(const PawnList& a, const PawnList& b) {
    return std::ranges::is_permutation(a, b);
}
