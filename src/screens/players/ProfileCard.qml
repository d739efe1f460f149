import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A player's card: picture, name, record and friend actions.
Item {
    id: card

    required property ProfileView view

    component ActionButton: Button {
        id: button

        required property int action
        required property ProfileView view

        readonly property bool sending: view.waiting === action

        width: parent.width
        visible: view.buttons.includes(action)
        enabled: request.interactable
        onClicked: view.Press(action)
        onSendingChanged: request.SetButtonState(!sending)

        NetworkButton {
            id: request
        }

        Spinner {
            x: button.width - width - Theme.gap
            y: (button.height - Theme.lip - height) / 2
            visible: request.loading
            size: 64
            tint: Theme.white
        }
    }

    anchors.fill: parent

    Dialog {
        objectName: "card"
        titleKey: "Profile"
        // A card opens over a list, a seat or the search for players.
        deepScrim: true
        animator.recordState: false

        PlayerAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 300
            player: card.view
            loading: card.view.loading
        }

        Label {
            objectName: "cardName"
            width: parent.width
            size: Theme.title
            text: card.view.name
            horizontalAlignment: Text.AlignHCenter
        }

        XpLabel {
            objectName: "cardXp"
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.view.playerXP
        }

        Row {
            id: record

            readonly property real tileWidth: (parent.width - 2 * spacing) / 3

            spacing: Theme.gap
            bottomPadding: 12

            StatTile { objectName: "cardGamesPlayed"; width: record.tileWidth; key: "Played"; text: card.view.gamesPlayed }
            StatTile { objectName: "cardGamesWon"; width: record.tileWidth; key: "Won"; text: card.view.gamesWon }
            StatTile { objectName: "cardWinRatio"; width: record.tileWidth; key: "Win ratio"; text: card.view.winRatio }
        }

        ActionButton {
            objectName: "cardAdd"
            view: card.view
            action: ProfileView.Add
            key: "Add Friend"
            icon: "person-add"
            tone: Theme.green
        }

        ActionButton {
            objectName: "cardCancel"
            view: card.view
            action: ProfileView.Cancel
            key: "Cancel Request"
            icon: "undo"
            tone: Theme.orange
        }

        ActionButton {
            objectName: "cardAccept"
            view: card.view
            action: ProfileView.Accept
            key: "Accept"
            icon: "check"
            tone: Theme.green
        }

        ActionButton {
            objectName: "cardReject"
            view: card.view
            action: ProfileView.Reject
            key: "Reject"
            icon: "close"
            tone: Theme.red
        }

        ActionButton {
            objectName: "cardFavorite"
            view: card.view
            action: ProfileView.Fav
            key: card.view.favStatus
            icon: card.view.isFavorite ? "star" : "star-outline"
        }

        ActionButton {
            objectName: "cardRemove"
            view: card.view
            action: ProfileView.Remove
            key: "Remove Friend"
            icon: "person-remove"
            tone: Theme.red
        }
    }
}
