import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A small pill with a count or a word; a dot when it has neither.
RoundRect {
    property alias key: label.key
    property alias text: label.text

    width: text ? Math.max(height, label.implicitWidth + 32) : height
    height: text ? 54 : 38
    radius: height / 2
    color: Theme.red
    border.width: 4
    border.color: Theme.white

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.small
        color: Theme.white
    }
}
