#pragma once

#include "board/arrangers/ABoardPosArranger.h"

/// Arranges the pawns of the classic board.
class ClassicPawnArranger : public ABoardPosArranger {
    Q_OBJECT
    QML_ELEMENT
public:
    void ArrangePawnInBoard(int arrangePos) override;
    void ArrangeStartPosPawns(int currentTurnPlayerIndex, const PlayerList& allPlayers) override;
};

/// Arranges the pawns of the Ludo board. A cell whose pawns have not changed keeps each in its place.
class LudoPawnArranger : public ABoardPosArranger {
    Q_OBJECT
    QML_ELEMENT
public:
    void ArrangePawnInBoard(int arrangePos) override;
    static bool IsItemSimilarInTwoList(const PawnList& a, const PawnList& b);

private:
    QHash<int, PawnList> pawnsInPos;
};
