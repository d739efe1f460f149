import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A captioned row of choices on a set-up screen.
Column {
    property alias key: caption.key
    default property alias choices: row.data

    width: parent.width
    spacing: 20

    Paragraph {
        id: caption
        color: Theme.softInk
    }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 28
    }
}
