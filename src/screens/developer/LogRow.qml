import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// The preview of one log record.
Tappable {
    id: row

    required property int index
    required property string preview
    required property int iconIndex

    objectName: "logRow_" + index
    width: ListView.view.width
    height: Theme.touch
    text: preview

    RoundRect {
        anchors.fill: parent
        radius: Theme.gap
        color: row.index % 2 ? Theme.paper : Theme.white
    }

    Icon {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: ["info", "warning", "block", "flag"][row.iconIndex]
        tint: [Theme.blue, Theme.yellow, Theme.red, Theme.purple][row.iconIndex]
    }

    Label {
        anchors { fill: parent; leftMargin: 112; rightMargin: Theme.gap }
        text: row.preview
        size: Theme.small
        bold: false
        wrapMode: Text.WrapAnywhere
    }
}
