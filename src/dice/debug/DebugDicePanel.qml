import QtQuick
import Pexaro.Foundation
import Pexaro.Dice

// A developer's row of buttons, each of which rolls its value.
Row {
    id: panel

    required property DebugDiceRoller roller

    spacing: 8

    Repeater {
        model: [1, 2, 3, 4, 5, 6, 100]

        Button {
            required property int modelData

            objectName: "debugRoll_" + modelData
            width: modelData > 6 ? 130 : 96
            height: 90
            size: Theme.body
            tone: Theme.purple
            text: modelData
            onClicked: panel.roller.Debug_RollDice(modelData)
        }
    }
}
