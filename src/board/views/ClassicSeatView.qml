import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// A seat at the classic board, with the holder in which its pawns wait.
SeatView {
    id: view

    ClassicBoardPositionProvider {
        id: spots
        diceSpawnPos: view.dieSpot
        pawnSize: 0.72
        upperPawnSpawnPosOrigin: upper
        lowerPawnSpawnPosOrigin: lower
    }

    PlayerHolderChanger { id: holder }

    WorldObject { id: upper; localPosition: Qt.vector3d(-1.7 * view.side, 1.42, 0) }
    WorldObject { id: lower; localPosition: Qt.vector3d(-1.7 * view.side, -1.48, 0) }

    RoundRect {
        readonly property real step: spots.pawnSize * 100

        x: (spots.holderOrigin?.x ?? 0) - (view.seat.mirrored ? width - 46 : 46)
        y: (spots.holderOrigin?.y ?? 0) - 16
        width: 92 + step * (spots.spotCount - 1)
        height: 56
        radius: 28
        visible: view.seat.seated && holder.ready && holder.showPawnHolder && spots.spotCount > 0
        color: Theme.shaded(Theme.seatColors[holder.holderColor])
        border.width: 4
        border.color: Theme.lit(Theme.seatColors[holder.holderColor])

        Repeater {
            model: spots.markersShown ? spots.spotCount : 0

            // A sunken socket in the seat's colour, lit along its lower inner edge.
            RoundRect {
                required property int index

                x: 22 + index * parent.step
                y: 14
                width: 48
                height: 28
                radius: 14
                color: Qt.darker(Theme.shaded(Theme.seatColors[holder.holderColor]), 1.35)
                border.width: 3
                border.color: Qt.darker(Theme.shaded(Theme.seatColors[holder.holderColor]), 1.6)

                RoundRect {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 5 }
                    width: parent.width - 20
                    height: 5
                    radius: 2.5
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
            }
        }
    }
}
