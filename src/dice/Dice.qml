import QtQuick
import Pexaro.Dice

// The dice of a game scene. Declare the game's chooser inside it, and the whole before the GameMaster.
Item {
    anchors.fill: parent

    DiceProvider {}

    FavourInstaller {}

    DebugDiceRoller {
        id: debugRoller
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        active: debugRoller.available
        sourceComponent: DebugDicePanel {
            roller: debugRoller
        }
    }

    Shortcut {
        sequence: "M"
        enabled: debugRoller.developer
        onActivated: debugRoller.HideHighlight()
    }
}
