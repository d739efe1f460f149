import QtQuick
import Pexaro.Foundation
import Pexaro.Engine
import Pexaro.Dice
import Pexaro.Online
import Pexaro.Screens

// For developers, in online matches: what the server has said of the current turn. Lay it out where it would best lie;
// once the seats are ready it moves to the nearest place that covers none of them nor the board or a control.
Item {
    id: log

    property alias cellsApart: placer.cellsApart

    objectName: "turnLog"
    // The room that it takes stays the same as the texts grow: they shrink, then elide.
    width: 580
    height: lines.height + 12
    visible: logger.shown

    TurnLogger {
        id: logger
    }

    ToolPlacer {
        id: placer
    }

    // Readable on whatever the scene's ground is where it finds room.
    RoundRect {
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    component Line: Label {
        width: lines.width
        height: 40
        size: Theme.small
        color: Theme.white
    }

    Column {
        id: lines
        x: 10
        y: 6
        width: parent.width - 2 * x

        Line { objectName: "turnLogTurn"; text: logger.turnText }
        Line { objectName: "turnLogDice"; text: logger.diceText }
    }
}
