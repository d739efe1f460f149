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

    // Near the top; each toast moves down, or else up, until it covers no control and no title in front.
    Item {
        id: toastArea
        y: 210
        width: parent.width
        height: 240
    }
}
