import QtQuick
import Pexaro.Dice

// A cut red stone with diamonds for pips.
SpriteDie {
    id: die

    look: "ruby"
    face: frames.face

    DiceSpriteSheetAnimator {
        id: frames
        animator: die.roll
        diceAnimationEvent: die.relay
        finalDice: die.finalDice
        animatedObj: die.animatedObj
    }
}
