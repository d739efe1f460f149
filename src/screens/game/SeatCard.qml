import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Match
import Pexaro.Screens

// The picture, name and progress of the seat that it is inside. Online, a tap opens the player's profile.
Item {
    id: card

    required property APlayer seat
    // For the filler, which is declared inside the card.
    readonly property alias info: player

    anchors.fill: parent

    PlayerNameProvider {}
    PlayerProfileImageProvider {}
    PlayerInformationShowerUI { id: player }
    InGameProfileFrameUpdater { id: frameUpdater }
    ProfileFlashEffect { canvasGroup: portrait }
    PlayerProfileEffectHandler { id: effects }

    Portrait {
        id: portrait
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        size: 132
        info: player
        frame: frameUpdater.frameImage

        MouseArea {
            objectName: "seatPortrait_" + card.seat.turnIndex
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: player.profileName
            onClicked: effects.ShowProfileView()
        }
    }

    Column {
        anchors.left: portrait.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Heading {
            objectName: "playerName_" + card.seat.turnIndex
            width: parent.width
            size: Theme.body
            text: player.profileName
        }

        Heading {
            objectName: "progress_" + card.seat.turnIndex
            width: parent.width
            size: Theme.body
            color: Theme.highlight
            text: player.progressText
        }
    }
}
