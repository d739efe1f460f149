import QtQuick
import Pexaro.Dice

// The dice of a game scene. Declare the game's chooser inside it, and the whole before the GameMaster.
Item {
    id: dice

    /// Where a developer's favour sliders lie beside the seats of the upper and the lower half.
    property alias favourUpperPlace: favour.upperPlace
    property alias favourLowerPlace: favour.lowerPlace
    /// Whether the board's cells lie apart on a map, with room between them.
    property bool cellsApart: false
    /// Whether a developer's roll buttons would best sit at the top of the screen rather than at its foot.
    property bool debugRollsAtTop: false

    anchors.fill: parent

    DiceProvider {}

    DebugDiceRoller {
        id: debugRoller
    }

    // Before the favour sliders, which then keep clear of the buttons.
    Loader {
        x: (parent.width - width) / 2
        y: debugRollsAtTop ? 12 : parent.height - height
        active: debugRoller.available
        sourceComponent: DebugDicePanel {
            roller: debugRoller
        }

        ToolPlacer {
            cellsApart: dice.cellsApart
        }
    }

    FavourInstaller {
        id: favour
        cellsApart: dice.cellsApart
    }

    Shortcut {
        sequence: "M"
        enabled: debugRoller.developer
        onActivated: debugRoller.HideHighlight()
    }
}
