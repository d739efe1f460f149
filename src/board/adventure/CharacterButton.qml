import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The button over a character, whose origin its seat keeps on the pawn.
Item {
    id: holder

    required property APawn pawn
    required property AdvPlayer seat

    Tappable {
        objectName: holder.pawn.controlName
        x: -width / 2
        y: 40 - height
        width: Theme.touch
        height: 160
        enabled: holder.pawn.object.selectable
        text: Localization.text("Pawn")
        onClicked: holder.seat.InteractPawnUsingButton(holder.pawn)
    }
}
