import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A private room before its game: the code, the seats, the host's start button, the room's chat and, as children,
// what the players choose.
Page {
    id: page

    required property PrivateRoomLobby room
    property int seatCount: 4
    property bool shareable: true
    property bool preparingLink
    default property alias choices: choices.data

    signal shareClicked
    // The player tapped beside the invitations.
    signal invitesBackdropClicked

    objectName: "lobby"
    closable: !room.starting
    closesItself: false
    // Windows that would open by themselves over the room wait for it, or its game would start behind them.
    animator.holdsWindows: true
    onDismissed: room.LeaveRoom()
    Component.onCompleted: room.inviteList = invites.list

    WindowFrame {
        id: roomFrame
        y: 70
        width: parent.width
        titleKey: "Room code"
        spacing: 36

        // Built when the page is first opened.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: page.openedOnce

            sourceComponent: Row {
                spacing: 12

                Well {
                    width: 590
                    height: 140

                    Label {
                        objectName: "roomCode"
                        anchors.fill: parent
                        visible: page.room.roomCode !== ""
                        size: Theme.huge
                        text: page.room.roomCode
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Spinner {
                        anchors.centerIn: parent
                        visible: page.room.roomCode === ""
                        size: 90
                        tint: Theme.purple
                    }
                }

                IconButton {
                    objectName: "copyRoomCode"
                    enabled: page.room.roomCode !== ""
                    icon: "copy"
                    key: "Copy"
                    onClicked: page.room.CopyToClipBoard()
                }

                IconButton {
                    visible: page.shareable
                    objectName: "shareRoom"
                    enabled: page.room.roomCode !== "" && !page.preparingLink
                    icon: "share"
                    key: "Share"
                    tone: Theme.green
                    busy: page.preparingLink
                    onClicked: page.shareClicked()
                }
            }
        }

        Grid {
            id: seats
            columns: 2
            spacing: Theme.gap

            Repeater {
                model: page.seatCount

                LobbySeat {
                    required property int index

                    objectName: "lobbySeat" + index
                }
            }
        }

        Deferred {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.room.canInvite

            sourceComponent: Button {
                objectName: "inviteToRoom"
                width: 560
                key: "Invite Friends"
                icon: "person-add"
                tone: Theme.blue
                onClicked: page.room.OpenInvitePanel()
            }
        }

        Column {
            id: choices
            width: parent.width
        }
    }

    // The start button and the wait are built when the lobby is first opened.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            PlayButton {
                objectName: "startRoom"
                visible: page.room.canStart
                onClicked: page.room.ProceedToRoom()
            }

            Well {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.margin
                width: parent.width
                height: 140
                visible: !page.room.canStart
                dark: true

                Spinner {
                    id: lobbyWait
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    size: 76
                    visible: parent.visible
                }

                Label {
                    objectName: "lobbyStatus"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    // Centred on the well, clear of the spinner on either side.
                    anchors.leftMargin: lobbyWait.anchors.leftMargin + lobbyWait.width + Theme.gap
                    anchors.rightMargin: anchors.leftMargin
                    key: page.room.waitingKey
                    size: Theme.large
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    // Across from the back button, over the whole page. Its panel opens below the seats, which stay in view.
    ChatLayer {
        parent: page
        z: 1
        button.x: width - 32 - button.width
        button.y: 36
        // The sheet's title reaches above it.
        panelY: roomFrame.parent.y + roomFrame.y + roomFrame.contentTop + seats.y + seats.height + 80
        panelHeight: height - panelY - Theme.margin
    }

    InviteFriendsPanel {
        id: invites
        // Over the whole page, title and margins included, and above its content, which rejoins the page on top
        // of its other children whenever it is shown again.
        parent: page
        // Above the chat's button too, which its dimming takes out of reach.
        z: 2
        onBackdropClicked: page.invitesBackdropClicked()
    }
}
