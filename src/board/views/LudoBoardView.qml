import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The Ludo board, centred on the origin, and the four seat spots around it. Put it in a WorldCamera.
Item {
    id: view

    // How much smaller than its design size the camera shows it.
    readonly property real zoom: parent.scale
    readonly property alias skin: board.skin

    SeatSpot { id: bottomLeft; localPosition: Qt.vector3d(-3.9, -9.7, 0) }
    SeatSpot { id: bottomRight; localPosition: Qt.vector3d(3.9, -9.7, 0) }
    SeatSpot { id: topRight; localPosition: Qt.vector3d(3.9, 9.5, 0) }
    SeatSpot { id: topLeft; localPosition: Qt.vector3d(-3.9, 9.5, 0) }

    LudoBoard {
        id: board
        safePos: BoardTable.Of(EGameName.Ludo).safe
        playerSpawnPos: [bottomLeft, bottomRight, topRight, topLeft]
        boardObj: art
    }

    Picture { x: -790; y: -790; width: 1580; height: 1620; oversample: view.zoom; fillMode: Image.Stretch; art: "boards/shadow" }

    WorldObject {
        id: art

        Picture { objectName: "board"; anchors.centerIn: parent; width: 1556; height: 1556; oversample: view.zoom; source: board.skin?.boardSprite ?? "" }
    }

    Picture { anchors.centerIn: parent; width: 1556; height: 1556; oversample: view.zoom; source: board.skin?.boardGlass ?? "" }
}
