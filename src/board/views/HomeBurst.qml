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

        Icon {
            required property int index
            readonly property real reach: (index % 2 ? 170 : 110) * burst.progress

            x: Math.cos(index * Math.PI / 6) * reach - size / 2
            y: Math.sin(index * Math.PI / 6) * reach - size / 2 - 20
            name: "star"
            size: 52
            tint: index % 3 ? Theme.yellow : Theme.white
            rotation: 200 * burst.progress
            opacity: Math.min(1, 4 * (1 - burst.progress))
        }
    }
}
