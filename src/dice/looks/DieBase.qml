import QtQuick
import Pexaro.Engine
import Pexaro.Dice

// What every look shares: the tap area, the shadow, the pulse while it waits and the hand. A look adds an animator and
// a highlighter, and puts its pictures into `body`.
WorldObject {
    id: die

    required property QtObject highlighter
    readonly property alias marker: marker
    readonly property alias body: body
    // The side of the square in which the die tumbles; the die itself fills a little over half of it.
    readonly property real room: 176
    readonly property real pulse: (1 - Math.cos(2 * Math.PI * marker.progress)) / 2

    objectName: "die"
    z: 30000
    hitLayer: "Dice"
    hitRadius: 0.9
    Accessible.role: Accessible.Button
    Accessible.name: objectName

    NewDice {}

    // Faces the seat whose turn it is, which puts the hand on the side of a mirrored seat.
    DiceRotator {
        id: facing
    }

    StateAnimator {
        id: marker
        state: "DiceIdle"
        states: ({ DiceIdle: {}, Diceinteractable: { duration: 0.9, loop: true } })
    }

    Picture {
        anchors.centerIn: parent
        width: 230
        height: 230
        art: "dice/halo"
        visible: marker.state === "Diceinteractable"
        opacity: 0.55 + 0.45 * die.pulse
    }

    Picture {
        x: -70
        y: 38
        width: 140
        height: 40
        art: "dice/shadow"
        fillMode: Image.Stretch
    }

    WorldObject {
        scale: 1 + 0.09 * die.pulse

        WorldObject {
            id: body
        }
    }

    Item {
        objectName: "dieHand"
        visible: die.highlighter.pointerShown
        transform: Scale { xScale: facing.yaw !== 0 ? -1 : 1 }

        Picture {
            x: 44 - 18 * die.pulse
            y: 14 - 16 * die.pulse
            width: 116
            height: 116
            art: "dice/hand"
        }
    }
}
