#pragma once

#include "match/rules/AMoveValidator.h"

/// The rules of a snakes-and-ladders move on this device: plays the roll that the turn fixed, has a pawn chosen and
/// walked, and hands the turn back.
class OfflineMoveValidator : public AMoveValidator {
    Q_OBJECT
public:
    void OnInteractedWithDice(APlayer* currentAPlayer) override;
    void OnDiceRollComplete(int dice) override;
    void OnInteractedWithPawn(APawn* aPawn) override;

protected:
    void OnAllMoveComplete(bool getNextTurn) override;
};

/// Ludo's rules are the same: all that differs is the board's mapping from a pawn's count to the shared track.
class OfflineLudoMoveValidator : public OfflineMoveValidator {
    Q_OBJECT
};
