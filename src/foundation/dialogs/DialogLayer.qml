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

            Backdrop {}
        }
    }

    Item {
        id: toastArea
        y: parent.height - 420
        width: parent.width
        height: 240
    }
}
