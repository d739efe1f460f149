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

        RoundRect {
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

            // The die's rest: a paper tray while the die is here, else a sunken well with the die's imprint. Online, the
            // holder of a seat that has moved stays up after its turn, when the die has gone on to the next seat.
            RoundRect {
                readonly property bool holding: view.seat.inTurn || (timer.diceHolderShown && timer.counting)

                anchors.centerIn: parent
                width: 150
                height: 150
                radius: 36
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.darker(Theme.shaded(view.tone), 1.25) }
                    GradientStop { position: 1; color: Theme.lit(view.tone) }
                }

                RoundRect {
                    anchors { fill: parent; margins: 6; topMargin: 12 }
                    radius: 30
                    gradient: Gradient {
                        GradientStop { position: 0; color: parent.holding ? Theme.paperShade : Theme.shaded(view.tone) }
                        GradientStop { position: 0.6; color: parent.holding ? Theme.paper : Qt.darker(view.tone, 1.08) }
                    }
                }

                RoundRect {
                    id: imprint
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 3
                    width: 84
                    height: 84
                    radius: 22
                    visible: !parent.holding
                    color: "transparent"
                    border.width: 6
                    border.color: Qt.rgba(1, 1, 1, 0.28)

                    Repeater {
                        model: [[0.28, 0.28], [0.72, 0.28], [0.5, 0.5], [0.28, 0.72], [0.72, 0.72]]

                        RoundRect {
                            required property var modelData
                            x: imprint.width * modelData[0] - width / 2
                            y: imprint.height * modelData[1] - height / 2
                            width: 14
                            height: 14
                            radius: 7
                            color: Qt.rgba(1, 1, 1, 0.28)
                        }
                    }
                }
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
