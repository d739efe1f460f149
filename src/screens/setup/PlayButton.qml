import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The main action of a set-up screen.
Button {
    objectName: "play"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.gap
    width: 640
    height: 180
    key: "Play"
    icon: "play"
    size: 76
    tone: Theme.yellow
}
