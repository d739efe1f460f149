#pragma once

#include "board/seats/APlayer.h"

/// A seat at the Ludo board; its pawns wait in its yard.
class LudoPlayer : public APlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    void InitializePawns(int noOfPawns, int /*totalPlayers*/) override { SpawnPawns(noOfPawns, EGameName::Ludo); }
};
