/*
 * Connects the board's signals to the layout code. A cell update goes to the subclass's
 * `ArrangePawnInBoard`, which can hand its pawns to the shared `ArrangeInGrid`; a turn start
 * passes the seat index and the players to `ArrangeStartPosPawns`. The first sorting orders are
 * set once the players are complete.
 */
#include "board/arrangers/ABoardPosArranger.h"

#include "board/boards/GameBoard.h"
#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"

void ABoardPosArranger::OnCreate() {
    gameBoard = GameBoard::Instance();
    if (gameBoard)
        connect(gameBoard, &GameBoard::BoardUpdateEvent, this, &ABoardPosArranger::ArrangePawnInBoard);

    GameMaster* master = GameMaster::GetInstance();
    if (!master)
        return;
    connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &ABoardPosArranger::SetFirstSortingOrders);
    if (ITurnHandler* turns = TurnHandlerProvider::Current()) {
        connect(turns, &ITurnHandler::TurnStartEvent, this,
                [=, this] { ArrangeStartPosPawns(turns->GetTurnData()->index, master->GetAllInitializePlayers()); });
    }
}

void ABoardPosArranger::SetFirstSortingOrders(const PlayerList& players) {
    for (const APlayer* seat : players) {
        for (APawn* pawn : seat->allPawns)
            pawn->UpdateSortingOrder(APawn::SortingOrderAt(pawn->Object()->Position().y()));
    }
}

void ABoardPosArranger::ArrangeInGrid(const PawnList& pawns, int index, const GridStyle& style) const {
    const int count = static_cast<int>(pawns.size());
    const QVector3D cell = gameBoard->GetPosFromIndex(index);
    // Five pawns take 3 columns and (5 + 2) / 3 = 2 rows, each at 2 / 3.7, about 0.54 of the
    // single scale. An empty list gives no rows and the loop does not run.
    const int columns = count < 5 ? 2 : count < 13 ? 3 : 4;
    const int rows = (count + columns - 1) / columns;
    const double scale = count == 1 ? style.singleScale : style.singleScale * 2 / (columns + 0.7);

    for (int k = 0; k < count; ++k) {
        // Slots divide the cell evenly without touching its edges: two columns stand at 1/3 and
        // 2/3 of its width.
        const QVector2D place(static_cast<float>(k % columns + 1) / static_cast<float>(columns + 1),
                              static_cast<float>(k / columns + 1) / static_cast<float>(rows + 1));
        pawns[k]->UpdatePawnVisualScale(scale);
        pawns[k]->Object()->SetPosition(count == 1 ? cell : cell + QVector3D(place - style.offset));
        // Subtracting `k` gives each pawn of the cell its own order, so that no two tie.
        pawns[k]->UpdateSortingOrder(APawn::SortingOrderAt(cell.y()) - k);
    }
}
