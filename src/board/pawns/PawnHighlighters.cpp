/*
 * Switches a flat pawn between its resting and marked look, keeping the resting scale and order in
 * between.
 */
#include "board/pawns/PawnHighlighters.h"

#include "board/boards/GameBoard.h"
#include "board/pawns/APawn.h"
#include "engine/scene/SceneObjects.h"

void ScaleAnimationHighlighter::EnableInteractionHighLight(bool value) {
    const APawn* pawn = GetComponent<APawn>(Item());
    // Without a pawn or scaleObj the flag stays unchanged. A repeated call stops here, so marked
    // values never overwrite the saved ones.
    if (!pawn || !_scaleObj || std::exchange(_selectable, value) == value)
        return;

    if (value) {
        _previousScale = _scaleObj->scale();
        _previousOrder = Item()->z();
        Item()->setZ(GetHighlightSortingOrder());
        _scaleObj->setScale(_defaultScale);
    } else {
        Item()->setZ(_previousOrder);
        _scaleObj->setScale(pawn->IsOnBoard() ? _previousScale : _startPosScale);
        if (GameBoard* board = GameBoard::Instance())
            board->RefreshPositionAtIndex(pawn);
    }
    emit selectableChanged();
}

// At y = 0 this gives 20256, against 1000 from APawn::SortingOrderAt.
int ScaleAnimationHighlighter::GetHighlightSortingOrder() const {
    const auto* object = qobject_cast<WorldObject*>(Item());
    return static_cast<int>((20 - (object ? object->Position().y() : 0)) * 1000 + 256);
}
