/*
 * Shows one of two pictures according to whether the cell is occupied. `Init` supplies the number,
 * pictures and text colour; later calls go through `ChangeTile`, which signals only a real change
 * of state.
 */
#include "board/boards/BoardTile.h"

#include "board/boards/GameBoard.h"
#include "foundation/timing/GameWait.h"

void BoardTile::Init(int index, const QUrl& normal, const QUrl& pressed, const QColor& defaultColor,
                     const QColor& darkColor) {
    boardIndex = index;
    _normalTile = normal;
    _pressedTile = pressed;
    _textColor = index % 2 == 1 ? defaultColor : darkColor;
    _isPressed = false;
    emit initialized();
    // Emitted even if the pressed state was already false, since the pictures themselves are new.
    emit spriteChanged();
}

void BoardTile::ChangeTile(bool pressed) {
    if (std::exchange(_isPressed, pressed) != pressed)
        emit spriteChanged();
}

void BoardTile::OnBoardTileUpdated(int index, const GameBoard* gameBoard) {
    ChangeTile(gameBoard && !gameBoard->GetAllPawnsAtIndex(index).isEmpty());
}

void BoardTile::UpdateBoardTile(int index, const GameBoard* gameBoard) {
    ChangeTile(true);
    // After the delay the real occupancy decides, so a pawn that stopped here keeps the tile
    // pressed. The board is held weakly because it may be gone by then, which releases the tile.
    GameWait::SimpleWait(
        this, [this, index, board = QPointer(gameBoard)] { OnBoardTileUpdated(index, board); }, 0.2);
}
