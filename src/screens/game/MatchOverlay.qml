import QtQuick
import Pexaro.Foundation
import Pexaro.Match
import Pexaro.Screens

// All that lies over the board of any game scene: reactions, chat, the pause menu and the result.
Item {
    id: overlay

    readonly property alias settings: pauseMenu.manager
    readonly property alias result: resultPanel.manager
    // Move it if the board needs its corner.
    readonly property alias pauseButton: pauseButton
    property bool pingOnTop
    /// Whether the board's cells lie apart on a map, so that a developer's tool may lie between them.
    property bool cellsApart

    anchors.fill: parent

    GameOverHandler {}

    RematchHandler {
        id: rematch
    }

    ComputerSeatProxy {}

    AwayPanel {}

    GameOverComponentDisabler {
        componentsToDisable: [pauseButton, emoji.button, chat.button, undo]
        onStageCleared: pauseMenu.dismiss()
    }

    EmojiShower {
        emojiTemplate: Component { Reaction {} }
        happyFaces: ["smile", "laugh", "cool", "starry"]
        unhappyFaces: ["sad", "cry", "angry", "dizzy"]
    }

    IconButton {
        id: pauseButton
        objectName: "pause"
        x: Theme.gap
        y: parent.height - height - 6
        size: 100
        tone: Theme.purple
        icon: pauseMenu.manager.online ? "gear" : "pause"
        key: "Settings"
        onClicked: pauseMenu.open()
    }

    UndoButton {
        id: undo
        visible: pauseMenu.manager.online
        x: parent.width - pauseButton.x - width
        y: pauseButton.y
    }

    EmojiLayer {
        id: emoji
        visible: pauseMenu.manager.online
        button.x: pauseButton.x + (pauseButton.x < width / 2 ? Theme.touch : -Theme.touch)
        button.y: pauseButton.y
    }

    ChatLayer {
        id: chat
        visible: pauseMenu.manager.online
        button.x: emoji.button.x + (pauseButton.x < width / 2 ? Theme.touch : -Theme.touch)
        button.y: pauseButton.y
    }

    Loader {
        anchors.fill: parent
        active: pauseMenu.manager.online
        sourceComponent: ConnectionOverlay {
            readonly property bool buttonsFromLeft: pauseButton.x < width / 2
            // Between the chat button and the undo button with its price.
            readonly property real undoLeft: undo.x + undo.childrenRect.x
            readonly property real undoRight: undoLeft + undo.childrenRect.width

            pingOnTop: overlay.pingOnTop
            pingRoomLeft: buttonsFromLeft ? chat.button.x + chat.button.width : undoRight
            pingRoomRight: buttonsFromLeft ? undoLeft : chat.button.x
        }
    }

    // Beside the pause button, on the side of the screen where the scene has put it.
    TurnLog {
        x: (parent.width - width) / 2
        y: pauseButton.y < parent.height / 2 ? pauseButton.y + pauseButton.height : pauseButton.y - height
        cellsApart: overlay.cellsApart
    }

    PauseMenu {
        id: pauseMenu
        manager.profileViewPanel: cards.animator
    }

    ResultPanel {
        id: resultPanel
        manager.onRematchRequested: rematch.PrepareRematch()
    }

    ProfileCardLayer {
        id: cards
    }

    FundsAlert {}
}
