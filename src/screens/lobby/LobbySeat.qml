import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// One seat of a lobby. Its name and kick button are <objectName>Name and <objectName>Kick.
Card {
    id: seat

    width: 432
    height: 270
    color: player.occupied ? Theme.white : Theme.paperShade
    edge: player.occupied ? Theme.shadow : "transparent"

    PrivateRoomInfoHolder {
        id: player
    }

    // Built when the lobby is first opened.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            Tappable {
                objectName: seat.objectName + "Profile"
                anchors.fill: parent
                visible: player.occupied
                text: Localization.text("Profile")
                onClicked: player.OpenProfile()
            }

            Icon {
                anchors.centerIn: parent
                visible: !player.occupied
                name: "person"
                size: 130
                tint: Theme.paper
            }

            Avatar {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                visible: player.occupied
                size: 180
                source: player.picture
                frameId: player.frameId
                loading: player.loading
            }

            Label {
                objectName: seat.objectName + "Name"
                x: Theme.gap
                y: 200
                width: seat.width - 2 * x
                height: 56
                visible: player.occupied
                text: player.userName
                horizontalAlignment: Text.AlignHCenter
            }

            IconButton {
                objectName: seat.objectName + "Kick"
                x: seat.width - width
                visible: player.canKick
                size: 84
                round: true
                icon: "person-remove"
                key: "Kick User"
                tone: Theme.red
                onClicked: player.Kick()
            }
        }
    }
}
