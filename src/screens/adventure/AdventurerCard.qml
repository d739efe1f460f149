import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// One seat of an adventure on this device: its character, its name, and who plays it.
Card {
    id: card

    required property int seat
    required property AdventureSelectionManager setup
    readonly property var player: setup.seats[seat]

    signal characterClicked

    width: parent.width
    height: 330

    Choice {
        objectName: "adventurer_" + card.seat
        x: 24
        y: 24
        width: 280
        height: 290
        color: Theme.highlight
        text: Localization.text("Character")
        onClicked: card.characterClicked()

        Picture {
            anchors.centerIn: parent
            width: 256
            height: 256
            source: card.player.picture
        }

        Icon {
            x: parent.width - size - 14
            y: 14
            size: 52
            name: "edit"
            tint: Theme.softInk
        }
    }

    Field {
        id: name
        objectName: "adventurerName_" + card.seat
        x: 328
        y: 24
        width: card.width - x - 24
        maximumLength: 14
        placeholderKey: "Name"
        readOnly: card.player.isBot
        text: card.player.name
        onTextEdited: card.setup.OnNameEdit(card.seat, text)
    }

    Button {
        objectName: "adventurerType_" + card.seat
        x: name.x
        y: 168
        width: name.width
        height: 138
        icon: card.player.isBot ? "robot" : "person"
        key: card.player.isBot ? "Computer" : "Human"
        tone: card.player.isBot ? Theme.purple : Theme.blue
        onClicked: card.setup.PlayerToggle(card.seat)
    }
}
