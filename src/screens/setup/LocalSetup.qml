import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Prepares a match for several people on this device.
Page {
    id: page

    objectName: "localSetup"
    titleKey: "Pass & Play"
    closable: !setup.started
    onDismissed: setup.HandlePanelClose()

    LocalSelectionManager {
        id: setup
        panel: page.animator
        onOpened: colors.ReplaceColor()
        onStartRefused: shake.restart()
    }

    ColorSelectManager {
        id: colors
        selector: [seat0.colors, seat1.colors, seat2.colors, seat3.colors]
        startingPlayer: 4
        // Green, red, yellow, blue: the colours of a new local match.
        selectedColorIndex: [2, 0, 3, 1]
    }

    WindowFrame {
        id: sheet
        y: -10
        width: parent.width
        spacing: 20

        LocalSeat { id: seat0; seat: 0; setup: setup }
        LocalSeat { id: seat1; seat: 1; setup: setup }
        LocalSeat { id: seat2; seat: 2; setup: setup }
        LocalSeat { id: seat3; seat: 3; setup: setup }

        PawnCountPicker {
            objectName: "localPawns"
            spacing: 12
            count: setup.noOfPawns
            onPicked: count => setup.OnSelectPawn(count)
        }
    }

    SequentialAnimation {
        id: shake
        loops: 3

        NumberAnimation { target: sheet; property: "x"; to: -22; duration: 40 }
        NumberAnimation { target: sheet; property: "x"; to: 22; duration: 70 }
        NumberAnimation { target: sheet; property: "x"; to: 0; duration: 40 }
    }

    PlayButton {
        tone: setup.canBeStarted ? Theme.yellow : Theme.grey
        onClicked: setup.Play()

        Badge {
            objectName: "localPlayerCount"
            x: parent.width - width + 10
            y: -14
            color: setup.canBeStarted ? Theme.green : Theme.red
            text: setup.numberOfPlayers + " / 4"
        }
    }
}
