import QtQuick
import Pexaro.Foundation

// The alert: a title, a message and up to two buttons. Its backdrop belongs to the DialogLayer.
Panel {
    id: alert

    anchors.fill: parent
    animator.animationType: TweenPanelAnimator.Popup
    animator.majorWindow: false
    animator.recordState: false

    AlertDialog {
        id: view
    }

    WindowFrame {
        anchors.centerIn: parent
        width: 900
        titleKey: view.title
        spacing: Theme.margin

        Paragraph {
            objectName: "alertText"
            height: Math.min(Math.max(implicitHeight, 150), 1100)
            key: view.content
            size: 44
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Button {
                objectName: "alertCancel"
                width: 380
                visible: view.showCancel
                key: view.noBtnText
                tone: view.showYes ? Theme.red : Theme.blue
                onClicked: view.CancelButtonOnClick()
            }

            Button {
                objectName: "alertYes"
                width: 380
                visible: view.showYes
                key: view.yesBtnText
                tone: Theme.green
                onClicked: view.YesButtonOnClick()
            }
        }
    }
}
