import QtQuick
import Pexaro.Foundation

// Where alerts and toasts appear. Every scene has one, as its last child.
Item {
    anchors.fill: parent
    z: 1000

    DialougeManager {
        toastTemplate: Component { Toast {} }
        toastDialogueShowArea: toastArea
    }

    Item {
        anchors.fill: parent

        DialougeRoot {}

        Scrim {
            visible: false
            deep: true

            Backdrop {}
        }
    }

    // Near the top, where every scene shows only names and titles: the main actions and the die sit lower down.
    Item {
        id: toastArea
        y: 210
        width: parent.width
        height: 240
    }
}
