import QtQuick
import Pexaro.Foundation
import Pexaro.Engine
import Pexaro.Match

// A player's picture: in their own frame online, else in a ring of the seat's colour. The computer's is tinted.
Item {
    id: portrait

    required property PlayerInformationShowerUI info
    property real size: 120

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        anchors.margins: portrait.size * 0.04
        radius: width / 2
        color: Theme.seatColors[portrait.info.colorIndex]
        border.width: portrait.size * 0.03
        border.color: Theme.white
    }

    Picture {
        anchors.fill: parent
        anchors.margins: portrait.size * 0.11
        source: portrait.info.profileImage

        Rectangle {
            readonly property int yellow: 50

            anchors.fill: parent
            visible: portrait.info.hsvShift > 0
            radius: width / 2
            color: Qt.hsva((yellow + 360 - portrait.info.hsvShift) % 360 / 360, 0.9, 1, 0.35)
        }
    }

    Picture {
        anchors.fill: parent
        art: portrait.info.frameId ? "items/" + portrait.info.frameId : ""
    }
}
