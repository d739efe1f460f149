import QtQuick
import Pexaro.Foundation
import Pexaro.Engine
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
    // The picture itself stays whole; a halo round it pulses while the seat may roll.
    ProfileFlashEffect {
        id: flash
        canvasGroup: halo
        dimmest: 0
    }
    PlayerProfileEffectHandler { id: effects }
    KeepClearOfToasts {}

    RoundRect {
        id: halo
        objectName: "seatHalo_" + card.seat.turnIndex
        anchors.centerIn: portrait
        width: portrait.width + 24
        height: width
        radius: width / 2
        visible: flash.isActive
        color: Theme.white
    }

    Portrait {
        id: portrait
        objectName: "seatPicture_" + card.seat.turnIndex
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
            // A long name breaks between words onto a second line and ends in an ellipsis; only a word too long
            // for the card shrinks, and not by much.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(size * 0.8)
            lineHeight: 0.9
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
