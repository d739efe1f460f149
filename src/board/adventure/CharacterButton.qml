import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The button over a character, whose origin its seat keeps on the pawn.
Item {
    id: holder

    required property APawn pawn
    required property AdvPlayer seat

    // The whole button is off while the character can't move, so that a tap reaches a character of the turn's
    // player that stands behind it.
    enabled: holder.pawn.object.selectable

    Tappable {
        objectName: holder.pawn.controlName
        x: -width / 2
        y: 40 - height
        width: Theme.touch
        height: 160
        text: Localization.text("Pawn")
        onClicked: holder.seat.InteractPawnUsingButton(holder.pawn)
    }
}
