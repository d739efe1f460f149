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
    required property LogProcessor processor
    // Rows take turns at the two colours in the order in which they are filled, wherever they stand.
    property int filledAs
    readonly property list<color> previewColor: [Theme.white, Theme.paper]

    objectName: "logRow_" + index
    width: ListView.view.width
    height: Theme.touch
    text: preview

    RoundRect {
        anchors.fill: parent
        radius: Theme.gap
        color: row.previewColor[row.filledAs % row.previewColor.length]
    }

    Component.onCompleted: filledAs = processor.ShowLogs()
    ListView.onReused: filledAs = processor.ShowLogs()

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
