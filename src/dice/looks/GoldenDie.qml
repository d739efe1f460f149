import QtQuick
import Pexaro.Engine
import Pexaro.Dice

// A gold cube that rolls blank, and throws sparks before it reveals a six.
DieBase {
    id: die

    highlighter: stars

    DiceAnimator_Particle {
        diceModel: die.body
        cube: cube
        effectParticle: sparks
        diceRollSpeed: 1080
        diceScaleMultiplier: 0.4
    }

    DiceInteractableHighlighter_Particle {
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
        look: "golden"
    }

    Item {
        id: sparks
        objectName: "sixEffect"
        visible: false
        opacity: 1 - burst.progress ** 4

        StateAnimator {
            id: burst
            state: "Burst"
            states: ({ Burst: { duration: 0.4 } })
        }

        Repeater {
            model: 12

            Picture {
                required property int index
                readonly property real reach: (index % 2 ? 105 : 145) * Math.sqrt(burst.progress)

                x: reach * Math.cos(index * Math.PI / 6) - width / 2
                y: reach * Math.sin(index * Math.PI / 6) - height / 2
                width: index % 2 ? 44 : 64
                height: width
                art: "dice/sparkle"
            }
        }
    }
}
