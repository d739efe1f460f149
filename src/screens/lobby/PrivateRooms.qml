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

    // A tap beside a window over the room's pages closes it, and leaves the pages as they are.
    BackDropManager {
        id: backdrop
        animatorsToIgnore: [entryPage.animator, lobbyPage.animator]
    }

    LobbyPage {
        id: lobbyPage
        onInvitesBackdropClicked: backdrop.close()
        room: room
        titleKey: room.isLudo ? "Ludo" : "Snakes & Ladders"
        preparingLink: room.preparingLink
        onShareClicked: room.GetDeepLink()

        SetupSection {
            key: "Your colour"

            Repeater {
                model: 4

                // The picker locks what is taken; the room locks everything until it has a code or while it starts.
                Item {
                    required property int index

                    width: choice.width
                    height: choice.height
                    enabled: room.roomCode !== "" && !room.starting

                    ColorChoice {
                        id: choice
                        objectName: "roomColor_" + parent.index
                        size: 140
                        playerColor: parent.index
                        onClicked: colors.SelectColor(parent.index)
                        Component.onCompleted: colors.SetColorButton(parent.index, highlighter, takenMark)
                    }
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
