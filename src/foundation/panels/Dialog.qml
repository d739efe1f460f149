import QtQuick
import Pexaro.Foundation

// A modal window that pops up over a dimmed screen. Children are stacked in a column.
// Its close button is named <objectName>Close.
Item {
    id: dialog

    property alias titleKey: frame.titleKey
    property alias title: frame.title
    property alias tone: frame.tone
    property alias closable: frame.closable
    property alias frameWidth: frame.width
    property alias spacing: frame.spacing
    // Clear it to do the closing yourself in `onDismissed`.
    property bool closesItself: true
    // Dims the screen further, for a window that opens over another one, whose frame would show through.
    property alias deepScrim: scrim.deep
    // Clear it for a window that opens by itself and leaves the screen under it as it is; what lies beside the window
    // still waits for it to close.
    property alias dimsScreen: scrim.dims
    // Moves the window down from the middle of the screen, to leave room above it.
    property real frameOffset
    readonly property alias animator: panel.animator
    readonly property alias isOpen: panel.isOpen
    // Set from the first opening on: content that only the eye needs can wait for it.
    readonly property alias openedOnce: panel.openedOnce
    default property alias content: frame.content

    // The player pressed the close button.
    signal dismissed
    // The player tapped beside the window.
    signal backdropClicked

    function open() {
        panel.open();
    }

    function close() {
        panel.close();
    }

    anchors.fill: parent
    opacity: panel.opacity
    enabled: panel.animator.shown

    Scrim {
        id: scrim
        onClicked: dialog.backdropClicked()
    }

    Panel {
        id: panel
        anchors.fill: parent
        animator.animationType: TweenPanelAnimator.Popup

        WindowFrame {
            id: frame
            anchors.centerIn: parent
            anchors.verticalCenterOffset: dialog.frameOffset
            closable: true
            closeName: dialog.objectName + "Close"
            onCloseClicked: {
                if (dialog.closesItself)
                    dialog.close();
                dialog.dismissed();
            }
        }
    }
}
