import QtQuick
import Pexaro.Foundation

// A row with an icon and a label on the left; children are laid out on the right.
ListRow {
    id: row

    property alias icon: glyph.name
    property alias key: label.key
    property color tone: Theme.purple
    default property alias controls: trailing.data

    height: Theme.touch

    Icon {
        id: glyph
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        tint: row.tone
    }

    Label {
        id: label
        x: 124
        width: trailing.x - x - 12
        height: row.height
    }

    Row {
        id: trailing
        x: row.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}
