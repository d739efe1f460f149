import QtQuick
import Pexaro.Foundation

// Dims the screen and keeps taps from what lies under it.
MouseArea {
    // Dims further, so that what lies under an alert does not read as part of it.
    property bool deep

    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: parent.deep ? Theme.deepScrim : Theme.scrim
    }
}
