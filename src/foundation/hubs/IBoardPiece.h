#pragma once

/// What the layers below the board may ask of a pawn.
class IBoardPiece {
public:
    virtual ~IBoardPiece() = default;

    virtual int GetCurrentBoardIndex() const = 0;
};
