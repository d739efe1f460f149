/*
 * Looks up the picture for the seat's colour and tells QML through spriteChanged.
 */
#pragma once

#include "board/items/PawnData.h"
#include "board/pawns/IVisualLoader.h"
#include "board/seats/APlayer.h"
#include "engine/scene/SceneObjects.h"

/// Picks a pawn's picture by the colour of its seat.
class SpriteVisualLoader : public SceneComponent, public IVisualLoader {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PawnData* pawnData MEMBER _pawnData)
    Q_PROPERTY(QUrl sprite MEMBER _sprite NOTIFY spriteChanged)
public:
    void LoadVisuals() override {
        const APawn* pawn = GetComponent<APawn>(Item());
        // Without data, pawn or seat there is no colour to choose by, so the former picture stays
        // and no signal is raised.
        if (!_pawnData || !pawn || !pawn->OwnerPlayer)
            return;
        _sprite = _pawnData->GetPawnSprite(pawn->OwnerPlayer->GetInfo().playerColor);
        emit spriteChanged();
    }

signals:
    void spriteChanged();

private:
    QPointer<PawnData> _pawnData;
    QUrl _sprite;
};
