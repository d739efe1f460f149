#pragma once

#include "board/pawns/APawn.h"

/// A pawn of the classic board.
class ClassicPawn : public APawn {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetCurrentBoardIndex(int newIndex) override { Settle(newIndex); }
    /// Puts it back in its holder.
    void ResetPawn() override { Settle(BoardIndex::home); }

protected:
    void InitializePawnVisual() override {
        LoadVisuals();
        ResetScale();
    }
};

/// A pawn of the Ludo board.
class LudoPawn : public APawn {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetCurrentBoardIndex(int newIndex) override { Settle(newIndex); }
    /// Only its size; it stays where it is.
    void ResetPawn() override { ResetScale(); }

protected:
    void InitializePawnVisual() override {
        LoadVisuals();
        ResetScale();
    }
};
