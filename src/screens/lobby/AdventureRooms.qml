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
        onRoomArrived: characterPicker.Mark(characterPicker.itemIndex)
    }

    AdventuerPrivateSelectionManager {
        id: characterPicker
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
        onIsOpenChanged: if (isOpen) characterPicker.LoadCharacterFromSave()

        // Built when the lobby is first opened.
        Deferred {
            width: parent.width

            sourceComponent: Column {
                spacing: 20

                Paragraph {
                    key: "Your character"
                    color: Theme.softInk
                }

                CharacterRow {
                    picker: characterPicker
                    enabled: !room.starting
                }
            }
        }
    }
}
