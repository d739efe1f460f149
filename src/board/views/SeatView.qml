import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// A seat: a plate in its colour with a well for the die. Declare its kind inside it, and pass that as `seat`.
// Put what the plate shows (portrait, name, progress) under `card`, whose layout is mirrored on the right of the board.
WorldObject {
    id: view

    required property APlayer seat
    // Undoes the camera's zoom, so that seats have one size on screen in every game.
    readonly property real hudScale: 1 / parent.scale
    readonly property alias card: card
    readonly property alias dieSpot: dieSpot
    readonly property real side: seat.mirrored ? -1 : 1
    readonly property color tone: Theme.seatColors[Math.max(seat.colorIndex, 0)]

    z: 100

    PlayerGameTimer { id: timer }
    PlayerDimmer {}

    Item {
        scale: view.hudScale
        visible: view.seat.seated

        Rectangle {
            anchors { fill: plate; margins: -9 }
            radius: plate.radius + 9
            visible: view.seat.inTurn
            color: Theme.white
        }

        Surface {
            id: plate
            objectName: (view.seat.inTurn ? "turnSeat_" : "seat_") + view.seat.turnIndex
            anchors.centerIn: parent
            width: 500
            height: 186
            radius: 44
            tone: view.tone
        }

        Item {
            id: card
            x: view.seat.mirrored ? -80 : -240
            y: -85
            width: 320
            height: 158
            LayoutMirroring.enabled: view.seat.mirrored
            LayoutMirroring.childrenInherit: true
        }

        WorldObject {
            id: dieSpot
            localPosition: Qt.vector3d(1.63 * view.side, 0.06, 0)

            Rectangle {
                anchors.centerIn: parent
                width: 150
                height: 150
                radius: 36
                color: view.seat.inTurn || timer.diceHolderShown ? Theme.paper : Theme.shaded(view.tone)
            }

            Loader {
                anchors.centerIn: parent
                active: timer.counting
                sourceComponent: CountdownRing {
                    objectName: "countdown_" + view.seat.turnIndex
                    fill: timer.fill
                }
            }

            Picture {
                objectName: "rankBadge_" + view.seat.turnIndex
                anchors.centerIn: parent
                width: 140
                height: 140
                visible: view.seat.badge > 0
                art: ["", "medals/gold", "medals/silver", "medals/bronze"][view.seat.badge]
            }
        }
    }
}
