#pragma once

#include "board/seats/APlayer.h"

/// A seat at the classic board.
class ClassicPlayer : public APlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Takes its place beside the board first, since the pawns wait in its holder.
    void InitializePawns(int noOfPawns, int totalPlayers) override;

    /// Puts any kind of seat on its spot, facing the board.
    static void TakePlace(APlayer& seat);
};
