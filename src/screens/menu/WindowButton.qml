import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The wide button under the ways to play that leads to the menu's other window.
Button {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 1528
    width: 968
    height: 160
    size: Theme.title
    glyphSize: 124
    tone: Theme.yellow
}
