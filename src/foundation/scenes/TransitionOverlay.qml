import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// Covers every change of scene. It fades out rather than hides, since its timers need an active item.
Item {
    id: overlay

    z: 100
    width: Viewport.width
    height: Viewport.height
    opacity: 0

    DonotDestroy {}

    TransitionUI {
        id: transition
    }

    MouseArea {
        objectName: "transition"
        anchors.fill: parent
        visible: overlay.opacity > 0 || transition.blocksInput
        enabled: transition.blocksInput

        TransitionMainGame {
            id: progress
        }

        ScreenBackground {}

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            width: 840
            height: 400
            art: "logos/pexaro"
        }

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1040
        }

        Heading {
            id: caption
            objectName: "transitionCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1190
            key: transition.captionKey
        }

        Heading {
            anchors.left: caption.right
            y: caption.y
            text: progress.dots
        }
    }
}
