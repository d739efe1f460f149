import QtQuick
import Pexaro.Engine
import Pexaro.Dice

// A cube of night sky that drifts while it waits and winds down to its face.
DieBase {
    id: die

    readonly property bool waiting: motion.state === "Waiting"
    readonly property real unwound: motion.state === "Roll" ? (1 - motion.progress) ** 2.5 : 0

    highlighter: drift

    StateAnimator {
        id: motion
        state: "Rest"
        states: ({ Rest: {}, Waiting: { duration: 5, loop: true }, Roll: { duration: 0.85 } })
        onStateEnded: twist.OnAnimationComplete()
    }

    RubicCubeDiceAnimator {
        id: twist
        animator: motion
    }

    RubicCubeInteractionHighlighter {
        id: drift
        anim: die.marker
        animator: motion
    }

    DieCube {
        parent: die.body
        anchors.centerIn: parent
        width: die.room
        height: die.room
        scale: 1 + 0.35 * Math.sin(Math.PI * die.unwound)
        look: "galaxy"
        material: die.waiting ? DieCube.Stars : DieCube.Numbers
        angles: die.waiting ? Qt.vector3d(270, 360 * motion.progress, 0)
                            : FaceAngles(twist.face).minus(Qt.vector3d(720, 360, 360).times(die.unwound))
    }
}
