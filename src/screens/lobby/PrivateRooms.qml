import QtQuick
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Match
import Pexaro.Screens

// Playing with friends in the classic window: the entry page and the lobby behind it.
Item {
    id: rooms

    required property RematchHandler rematch
    readonly property bool waitingForNetwork: entry.trying

    // The player has gone back to the menu.
    signal dismissed

    anchors.fill: parent

    PrivateSelectionManager {
        id: entry
        panel: entryPage.animator
    }

    PrivateRoomJoinhandler {
        id: room
        friendsWindowAnimator: entryPage.animator
        roomLobbyAnimator: lobbyPage.animator
        colorValidator: colors
        onJoinAnswered: rooms.rematch.StopRematch()
        onUserKickedUIUpdateEvent: rooms.dismissed()
    }

    Connections {
        target: rooms.rematch

        function onPrivateRematch(game, roomName) {
            room.JoinPrivateRoom(roomName);
        }
    }

    OnLineColorValidator {
        id: colors
    }

    NativeShare {}

    DeeplinkingHandler {
        id: links
    }

    RoomEntryPage {
        id: entryPage
        room: room
        onDismissed: {
            entry.HandlePanelClose();
            rooms.dismissed();
        }
    }

    LobbyPage {
        id: lobbyPage
        room: room
        titleKey: room.isLudo ? "Ludo" : "Snakes & Ladders"
        preparingLink: room.preparingLink
        onShareClicked: room.GetDeepLink()

        SetupSection {
            key: "Your colour"

            Repeater {
                model: 4

                ColorChoice {
                    required property int index
                    readonly property bool taken: colors.takenColors.indexOf(index) >= 0

                    objectName: "roomColor_" + index
                    size: 160
                    playerColor: index
                    selected: colors.ownColor === index
                    enabled: !taken && room.roomCode !== "" && !room.starting
                    opacity: taken ? 0.25 : 1
                    onClicked: colors.SelectColor(index)
                }
            }
        }
    }

    WaitScreen {
        objectName: "joiningRoomPanel"
        visible: links.joining
        key: "Joining the room"
    }
}
