#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"

#include <QVector2D>

class GameBoard;

/// Lays out the pawns of a cell whenever they change, so that each stays visible and can be tapped.
class ABoardPosArranger : public SceneComponent {
    Q_OBJECT
public:
    virtual void ArrangePawnInBoard(int arrangePos) = 0;
    /// Called at every turn start.
    virtual void ArrangeStartPosPawns(int /*currentTurnPlayerIndex*/, const PlayerList& /*allPlayers*/) {}

protected:
    /// How the pawns of a cell are sized, and where their grid begins.
    struct GridStyle {
        double singleScale;
        QVector2D offset; ///< From the cell's centre to the grid's left and lower edges.
    };

    void OnCreate() override;
    /// Fills a small grid row by row from the bottom left; a pawn alone stands in the middle at full size.
    void ArrangeInGrid(const PawnList& pawns, int index, const GridStyle& style) const;

    QPointer<GameBoard> gameBoard;

private:
    static void SetFirstSortingOrders(const PlayerList& players);
};
