import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Match

// Buys another roll in an online match. It lights up while that is possible, and shows the price beside it.
IconButton {
    id: undo
    objectName: "undoRoll"
    size: 100
    round: true
    tone: reroll.available ? Theme.green : Theme.grey
    icon: "undo"
    key: "Dice undo"
    onClicked: reroll.TryReRollingDice()

    DiceReroll { id: reroll }

    CountdownRing {
        objectName: "undoWindow"
        anchors.centerIn: parent
        width: 130
        visible: reroll.available
        fill: reroll.fill
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: undo.x > undo.parent.width / 2 ? -width : undo.width
        spacing: 6
        opacity: reroll.switchedOff ? 0.4 : 1

        Picture { width: 56; height: 56; art: "currency/gem" }
        Heading { objectName: "undoPrice"; height: 56; size: Theme.body; text: reroll.gemCostText }
    }

    IconButton {
        objectName: "undoSwitch"
        visible: reroll.switchedOff
        size: undo.size
        round: true
        tone: Theme.grey
        icon: "lock"
        key: undo.key
        onClicked: reroll.ToggleReroll()
    }
}
