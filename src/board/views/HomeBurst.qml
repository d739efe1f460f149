import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// Stars that fly out once from a pawn that has reached the finish.
Item {
    id: burst

    property real progress

    visible: progress < 1

    NumberAnimation on progress { from: 0; to: 1; duration: 1100; easing.type: Easing.OutCubic }

    Repeater {
        model: 12

        // Each star arcs out on a path of its own: an even arc, one that bends early, or one that weaves.
        Item {
            id: star

            required property int index
            readonly property real reach: index % 2 ? 170 : 110

            CollectableItem {
                id: flight
            }

            Component.onCompleted: flight.MoveAsParabolic(1 + index % 3, Qt.point(0, -20),
                                                           Qt.point(Math.cos(index * Math.PI / 6) * reach,
                                                                    Math.sin(index * Math.PI / 6) * reach - 20),
                                                           Qt.point(0, -60), 1.1)

            Icon {
                x: -size / 2
                y: -size / 2
                name: "star"
                size: 52
                tint: star.index % 3 ? Theme.yellow : Theme.white
                rotation: 200 * burst.progress
                opacity: Math.min(1, 4 * (1 - burst.progress))
            }
        }
    }
}
