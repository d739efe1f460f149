import QtQuick
import Pexaro.Foundation

// Dims the screen and keeps taps from what lies under it.
MouseArea {
    // Dims further, so that what lies under an alert does not read as part of it.
    property bool deep
    // Cleared, it leaves the screen as it is and still keeps the taps.
    property bool dims: true

    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        visible: parent.dims
        color: parent.deep ? Theme.deepScrim : Theme.scrim
    }
}
