import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Creates a private room, or joins one by its code.
Page {
    id: page

    required property PrivateRoomLobby room

    objectName: "friendsWindow"
    titleKey: "With Friends"

    // Built when the page is first opened.
    Loader {
        anchors.fill: parent
        active: page.openedOnce

        sourceComponent: Item {
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                height: 320
                art: "menu/friends"
            }

            WindowFrame {
                y: 400
                width: parent.width
                titleKey: "New room"
                tone: Theme.orange

                Paragraph {
                    key: "Open a room and give its code to your friends."
                }

                CurrencyPill {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "100"
                }

                Button {
                    objectName: "createRoom"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 560
                    key: "Create room"
                    icon: "plus"
                    tone: Theme.green
                    onClicked: page.room.CreatePrivateRoom()
                }
            }

            WindowFrame {
                y: 1090
                width: parent.width
                titleKey: "Have a code?"

                Field {
                    objectName: "roomCodeField"
                    width: parent.width
                    height: 140
                    size: Theme.title
                    maximumLength: 14
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    placeholderKey: "Room code"
                    text: page.room.typedCode
                    onTextEdited: page.room.typedCode = text
                    onAccepted: page.room.JoinPrivateRoom()
                }

                Button {
                    objectName: "joinRoom"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 560
                    key: "Join room"
                    icon: "key"
                    busy: page.room.checkingCode
                    onClicked: page.room.JoinPrivateRoom()
                }
            }
        }
    }
}
