import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// A pawn item, drawn from the folder of assets/art/pawns that is named like it.
PawnProvider {
    id: item

    readonly property url folder: "qrc:/assets/art/pawns/" + objectName
    readonly property PawnData pictures: PawnData {
        redPawnSprite: item.folder + "/red.svg"
        greenPawnSprite: item.folder + "/green.svg"
        yellowPawnSprite: item.folder + "/yellow.svg"
        bluePawnSprite: item.folder + "/blue.svg"
        defaultSprite: item.folder + "/red.svg"
    }

    snakesPawn: SpritePawn {
        id: classic
        pictures: item.pictures
        startScale: 0.8
        markedScale: 1.1
        pawn: ClassicPawn { pawnRenderer: classic.renderer; rippleObject: classic.ripple; startScale: 0.8; defaultScale: 1.1 }
    }

    ludoPawn: SpritePawn {
        id: ludo
        pictures: item.pictures
        startScale: 1.35
        markedScale: 1.45
        hitRadius: 1
        pawn: LudoPawn { pawnRenderer: ludo.renderer; rippleObject: ludo.ripple }
    }
}
