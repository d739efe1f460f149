import QtQuick
import Pexaro.Engine
import Pexaro.Dice

// A block of sea with pearls for pips, which makes a splash for a six.
SpriteDie {
    id: die

    look: "ocean"
    face: frames.face

    DiceSpriteSheetAnimatorSpecialCaseSix {
        id: frames
        animator: die.roll
        diceAnimationEvent: die.relay
        finalDice: die.finalDice
        animatedObj: die.animatedObj
        sixWaitTime: 0.45
    }

    Picture {
        objectName: "sixEffect"
        anchors.centerIn: parent
        z: -1
        width: 320
        height: 320
        art: "dice/splash"
        visible: die.roll.state === "SixAnimation"
        scale: 0.45 + 0.55 * Math.sqrt(die.roll.progress)
        opacity: 1 - die.roll.progress ** 4
    }
}
