import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Playing with a friend in the adventure window: the entry page and the lobby behind it.
Item {
    anchors.fill: parent

    ListenerAdventurePrivate {
        id: entry
        panel: entryPage.animator
    }

    PrivateRoomAdventure {
        id: room
        friendsWindowAnimator: entryPage.animator
        roomLobbyAnimator: lobbyPage.animator
        onRoomArrived: picker.Mark(picker.itemIndex)
    }

    AdventuerPrivateSelectionManager {
        id: picker
        onCharacterChosen: characters.SendCurrentSelectedCharacterNameToServer()
    }

    OnlineCharacterValidator {
        id: characters
    }

    RoomEntryPage {
        id: entryPage
        room: room
        closesItself: false
        onDismissed: entry.HandlePanelClose()
    }

    // A tap beside a window over the room's pages closes it, and leaves the pages as they are.
    BackDropManager {
        id: backdrop
        animatorsToIgnore: [entryPage.animator, lobbyPage.animator]
    }

    LobbyPage {
        id: lobbyPage
        room: room
        onInvitesBackdropClicked: backdrop.close()
        titleKey: "Adventure"
        seatCount: 2
        shareable: false
        onIsOpenChanged: if (isOpen) picker.LoadCharacterFromSave()

        Column {
            width: parent.width
            spacing: 20

            Paragraph {
                key: "Your character"
                color: Theme.softInk
            }

            CharacterRow {
                picker: picker
                enabled: !room.starting
            }
        }
    }
}
