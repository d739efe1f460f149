import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// One burst of confetti, spreading from this item's position.
Item {
    id: burst

    readonly property int pieces: 24
    property real age

    opacity: Math.min(1, 3 * (1 - age))

    NumberAnimation on age {
        to: 1
        duration: 1800
    }

    Repeater {
        model: burst.pieces

        RoundRect {
            required property int index
            readonly property real angle: 2 * Math.PI * index / burst.pieces
            readonly property real reach: (200 + 70 * (index % 3)) * (1 - Math.pow(1 - burst.age, 3))

            x: reach * Math.cos(angle)
            y: reach * Math.sin(angle) + 160 * burst.age * burst.age
            width: 30
            height: 16
            radius: 5
            rotation: 40 * index + 540 * burst.age
            color: Theme.lit(Theme.seatColors[index % 4])
        }
    }
}
