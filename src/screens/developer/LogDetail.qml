import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// One log record in full: a strip along the bottom edge, or the whole screen.
MouseArea {
    id: detail

    required property LogManager manager
    property alias text: body.text

    // Full size, it starts below the console's top row, whose close button would otherwise sit on its own.
    y: manager.isDetailLogMax ? 178 : parent.height - height
    width: parent.width
    height: manager.isDetailLogMax ? parent.height - 258 : 500

    Card {
        anchors.fill: parent
        color: Theme.paper
    }

    Flickable {
        anchors { fill: parent; margins: Theme.margin; rightMargin: buttons.width + Theme.margin }
        contentHeight: body.height
        clip: true

        Label {
            id: body
            objectName: "logDetail"
            width: parent.width
            size: Theme.small
            bold: false
            wrapMode: Text.Wrap
        }
    }

    Column {
        id: buttons
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap / 2

        IconButton { objectName: "logDetailClose"; key: "Close"; icon: "close"; tone: Theme.red; onClicked: detail.manager.DisableDetailLog() }
        IconButton { objectName: "logDetailSize"; key: "Size"; icon: detail.manager.isDetailLogMax ? "down" : "up"; onClicked: detail.manager.ChangeDetailViewArea() }
        IconButton { objectName: "logDetailCopy"; key: "Copy"; icon: "copy"; onClicked: detail.manager.CopyToClipBoard() }
    }
}
