import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The four ways to play. `buttons` is the group's manager, which turns each press into an event. The two columns are
// laid out a little apart and close in a moment after they are first built, when `animations` sends them there.
Grid {
    id: grid

    required property ModeButtonsManager buttons
    required property MainMenuAnimatonManager animations
    // Put before the buttons' names, to tell the two windows' buttons apart.
    property string prefix
    property int buttonType: MainMenuButton.ClassicBtn
    // Seconds from their building to their move: the classic window's come into view once the scene's cover lifts.
    property real closeInAfter: 0.3
    readonly property real spread: 40

    function nameOf(mode: string): string {
        return (prefix ? prefix + mode : mode.toLowerCase()) + "Mode";
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: 900
    columns: 2
    columnSpacing: 32 + 2 * spread
    rowSpacing: Theme.gap

    ModeButton {
        objectName: grid.nameOf("Computer")
        key: "Vs Computer"
        art: "menu/computer"
        tone: Theme.green
        onClicked: grid.buttons.InvokeComputer()

        MainMenuButton { buttonType: grid.buttonType; targetPosition: Qt.point(grid.spread, 0) }
    }

    ModeButton {
        objectName: grid.nameOf("Local")
        key: "Pass & Play"
        art: "menu/local"
        tone: Theme.orange
        onClicked: grid.buttons.InvokeLocal()

        MainMenuButton { buttonType: grid.buttonType; targetPosition: Qt.point(-grid.spread, 0) }
    }

    ModeButton {
        objectName: grid.nameOf("Online")
        key: "Play Online"
        art: "menu/online"
        tone: Theme.purple
        onClicked: grid.buttons.InvokeOnline()

        MainMenuButton { buttonType: grid.buttonType; targetPosition: Qt.point(grid.spread, 0) }
    }

    ModeButton {
        objectName: grid.nameOf("Friends")
        key: "With Friends"
        art: "menu/friends"
        tone: Theme.red
        onClicked: grid.buttons.InvokeFriends()

        MainMenuButton { buttonType: grid.buttonType; targetPosition: Qt.point(-grid.spread, 0) }
    }

    CallFunctionAfterTime {
        FunctionData {
            callTime: grid.closeInAfter
            onFunctionToCall: grid.animations.AnimateButtons(grid.buttonType + 1)
        }
    }
}
