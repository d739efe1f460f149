import QtQuick
import Pexaro.Foundation

// A short message near the top of the screen. It lets taps through.
Panel {
    anchors.fill: parent
    animator.animationType: TweenPanelAnimator.Popup
    animator.isVerticalAnimation: true
    animator.majorWindow: false
    animator.recordState: false

    ToastDialog {
        textMessage: message
        card: card
    }

    Card {
        id: card
        objectName: "toastCard"
        anchors.centerIn: message
        width: message.contentWidth + 2 * Theme.margin
        height: message.height + 56
        radius: 52
        color: Theme.ink
        edge: Theme.shadow
        border.width: 5
        border.color: Theme.white
    }

    Paragraph {
        id: message
        objectName: "toast"
        anchors.centerIn: parent
        width: 880
        maximumLineCount: 5
        color: Theme.white
    }
}
