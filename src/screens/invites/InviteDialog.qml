import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// A friend's invitation to a room: who, which game, and how long it stays.
Dialog {
    id: dialog

    objectName: "invitation"
    titleKey: "Invitation"
    closable: false
    animator.recordState: false
    animator.majorWindow: false

    InviteDialogueOpener {
        id: opener
        inviteDialogue: dialog.animator
    }

    // Built when the first invitation is shown.
    Loader {
        width: parent.width
        active: dialog.openedOnce

        sourceComponent: Column {
            spacing: Theme.gap

            LocText {
                id: textFont
                defaultFontSize: Theme.large
            }

            LocText {
                id: timerFont
                defaultFontSize: Theme.body
                bold: true
            }

            Avatar {
                objectName: "invitationPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
                source: opener.senderImage
            }

            RichLabel {
                objectName: "invitationText"
                width: parent.width
                markup: opener.informationText
                font: textFont.font
                color: Theme.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            RichLabel {
                objectName: "invitationTimer"
                width: parent.width
                markup: opener.timerText
                font: timerFont.font
                color: Theme.purple
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button {
                    objectName: "invitationCancel"
                    width: 360
                    key: "Cancel"
                    icon: "close"
                    tone: Theme.red
                    onClicked: opener.Cancel()
                }

                Button {
                    objectName: "invitationAccept"
                    width: 360
                    key: "Accept"
                    icon: "check"
                    tone: Theme.green
                    onClicked: opener.Accept()
                }
            }
        }
    }
}
