import QtQuick
import Pexaro.Dice

// The white cube that everybody owns.
DieBase {
    id: die

    highlighter: stars

    DiceAnimator {
        diceModel: die.body
        cube: cube
        diceRollSpeed: 1080
        diceScaleMultiplier: 0.4
    }

    DiceInteractableHighlighter {
        id: stars
        anim: die.marker
        diceRenderer: cube
    }

    DieCube {
        id: cube
        parent: die.body
        x: -width / 2
        y: -height / 2
        width: die.room
        height: die.room
        look: "plain"
    }
}
