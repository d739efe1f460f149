/*
 * Sorts a flat list of pictures into the slots of the classic board's skin by matching parts of
 * their file names.
 */
#include "board/items/TileData.h"

void SnakeTileData::SetAllBoardSprites(const QList<QUrl>& sprites) {
    _allBoardSprites = sprites;
    UpdateSprites();
}

void SnakeTileData::UpdateSprites() {
    // The match is case-sensitive. If several names contain the key, the last one wins; if none
    // does, the slot keeps its value.
    const auto fill = [this](QUrl& slot, const QString& key) {
        for (const QUrl& sprite : std::as_const(_allBoardSprites)) {
            if (sprite.fileName().contains(key))
                slot = sprite;
        }
    };

    const QStringList corners{"Bottom_Left_Dark", "Bottom_Right_Light", "Top_Right_Dark", "Top_Left_Light"};
    // Both lists need their full length here, because fill writes to them by index.
    cornerSpriteNormal = cornerSpritePressed = QList<QUrl>(corners.size());
    for (qsizetype corner = 0; corner < corners.size(); ++corner) {
        fill(cornerSpriteNormal[corner], corners[corner] + "_Unpressed");
        fill(cornerSpritePressed[corner], corners[corner] + "_Pressed");
    }
    fill(tile1, "Default_Dark_Unpressed");
    fill(tile2, "Default_Light_Unpressed");
    fill(tile1_pressed, "Default_Dark_Pressed");
    fill(tile2_pressed, "Default_Light_Pressed");
    fill(tileBase, "Bottom_Board_Bevel");
    emit changed();
}
