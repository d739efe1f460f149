import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A player's picture in a frame: `art` names a built-in avatar and `source` any other picture; `frameId` is an item.
Item {
    id: avatar

    property alias art: picture.art
    property alias source: picture.source
    property string frameId
    property real size: 130
    property bool loading

    width: size
    height: size

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: avatar.size * 0.105
        visible: !avatar.loading
        art: "avatars/avatar-0"
    }

    Loader {
        anchors.centerIn: parent
        active: avatar.loading
        sourceComponent: Spinner {
            size: avatar.size / 2
            tint: Theme.purple
        }
    }

    Picture {
        anchors.fill: parent
        art: "items/" + (avatar.frameId || "wooden.frame")
    }
}
