import QtQuick
import Pexaro.Engine
import Pexaro.Dice

// A die drawn from a sprite sheet. A look adds the animator.
DieBase {
    id: die

    required property string look
    required property int face
    readonly property alias roll: roll
    readonly property alias relay: relay
    readonly property alias finalDice: finalDice
    readonly property alias animatedObj: animatedObj
    readonly property real arc: Math.sin(Math.PI * roll.progress)

    highlighter: waiting

    StateAnimator {
        id: roll
        state: "Idle"
        states: ({ Idle: {}, RollAnimation: { duration: 0.7 }, SixAnimation: { duration: 0.45 } })
        onStateEnded: state => {
            if (state === "RollAnimation")
                relay.OnAnimationComplete();
        }
    }

    DiceAnimationEvent {
        id: relay
    }

    DiceInteractionHighlighterSpriteSheet {
        id: waiting
        anim: die.marker
        animator: roll
        finalDice: finalDice
        animatedObj: animatedObj
    }

    DieSprite {
        id: finalDice
        objectName: "dieFace"
        parent: die.body
        width: die.room
        look: die.look
        frame: die.face
    }

    DieSprite {
        id: animatedObj
        parent: die.body
        anchors.verticalCenterOffset: -22 * die.arc
        width: die.room
        scale: 1 + 0.3 * die.arc
        visible: false
        look: die.look
        frame: roll.state === "RollAnimation" ? tumbleFrame(2 * roll.progress) : roll.state === "SixAnimation" ? 6 : 0
    }
}
