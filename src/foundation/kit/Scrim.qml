import QtQuick
import Pexaro.Foundation

// Dims the screen and keeps taps from what lies under it.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
}
