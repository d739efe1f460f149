import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The ring that a pawn leaves on a cell as it hops off.
WorldObject {
    id: ripple

    property color tint

    z: 200

    /// Shows the ring again, for a ripple that is used once more.
    function play() {
        grow.restart()
        fade.restart()
    }

    RoundRect {
        id: ring
        anchors.centerIn: parent
        width: 88
        height: width
        radius: width / 2
        color: ripple.tint
        border.width: 6
        border.color: Theme.white

        NumberAnimation on scale { id: grow; from: 0.4; to: 1; duration: 500; easing.type: Easing.OutCubic }
        NumberAnimation on opacity { id: fade; from: 0.75; to: 0; duration: 500 }
    }
}
