import QtQuick
import Pexaro.Foundation
import Pexaro.Online
import Pexaro.Screens

// For developers, in online matches: what the server has said of the current turn.
Column {
    objectName: "turnLog"
    visible: logger.shown

    TurnLogger {
        id: logger
    }

    Label { objectName: "turnLogTurn"; width: parent.width; text: logger.turnText; size: Theme.small; color: Theme.white }
    Label { objectName: "turnLogDice"; width: parent.width; text: logger.diceText; size: Theme.small; color: Theme.white }
}
