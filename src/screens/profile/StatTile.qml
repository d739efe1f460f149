import QtQuick
import Pexaro.Foundation

// One figure of a player's record, above its caption.
Well {
    property alias text: figure.text
    property alias key: caption.key

    height: 170

    // Its figure is what the player came to read.
    KeepClearOfToasts {}

    Label {
        id: figure
        x: 12
        y: 16
        width: parent.width - 2 * x
        size: Theme.title
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: caption
        x: 12
        y: 104
        width: parent.width - 2 * x
        size: Theme.small
        color: Theme.softInk
        horizontalAlignment: Text.AlignHCenter
    }
}
