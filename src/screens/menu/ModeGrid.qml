import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The four ways to play. `buttons` is the group's manager, which turns each press into an event.
Grid {
    id: grid

    required property ModeButtonsManager buttons
    // Put before the buttons' names, to tell the two windows' buttons apart.
    property string prefix

    function nameOf(mode: string): string {
        return (prefix ? prefix + mode : mode.toLowerCase()) + "Mode";
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: 900
    columns: 2
    columnSpacing: 32
    rowSpacing: Theme.gap

    ModeButton {
        objectName: grid.nameOf("Computer")
        key: "Vs Computer"
        art: "menu/computer"
        tone: Theme.green
        onClicked: grid.buttons.InvokeComputer()
    }

    ModeButton {
        objectName: grid.nameOf("Local")
        key: "Pass & Play"
        art: "menu/local"
        tone: Theme.orange
        onClicked: grid.buttons.InvokeLocal()
    }

    ModeButton {
        objectName: grid.nameOf("Online")
        key: "Play Online"
        art: "menu/online"
        tone: Theme.purple
        onClicked: grid.buttons.InvokeOnline()
    }

    ModeButton {
        objectName: grid.nameOf("Friends")
        key: "With Friends"
        art: "menu/friends"
        tone: Theme.red
        onClicked: grid.buttons.InvokeFriends()
    }
}
