import QtQuick
import Pexaro.Foundation

// Says why there is nothing to show. `dark` is for coloured backgrounds.
Column {
    id: empty

    property alias icon: glyph.name
    property alias key: label.key
    property alias text: label.text
    property bool dark

    width: 720
    spacing: Theme.gap

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 220
        radius: 110
        dark: empty.dark

        Icon {
            id: glyph
            anchors.centerIn: parent
            name: "search"
            size: 124
        }
    }

    Paragraph {
        id: label
        color: empty.dark ? Theme.white : Theme.softInk
    }
}
