import QtQuick
import Pexaro.Dice

// The dice of a game scene. Declare the game's chooser inside it, and the whole before the GameMaster.
Item {
    /// Where a developer's favour sliders lie beside the seats of the upper and the lower half.
    property alias favourUpperPlace: favour.upperPlace
    property alias favourLowerPlace: favour.lowerPlace
    /// Whether the board's cells lie apart on a map, with room between them.
    property alias cellsApart: favour.cellsApart
    /// Whether a developer's roll buttons sit at the top of the screen rather than at its foot.
    property bool debugRollsAtTop: false

    anchors.fill: parent

    DiceProvider {}

    FavourInstaller {
        id: favour
    }

    DebugDiceRoller {
        id: debugRoller
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: debugRollsAtTop ? 12 : parent.height - height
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
