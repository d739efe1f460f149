import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice

// Lets a developer see and change a seat's favour. It lies where the scene finds it room beside the seat, in the
// seat's units, and keeps one size on the screen in every game.
Item {
    id: tool

    required property APlayer seat
    required property PlayerFavourManipulator favour
    required property point place

    x: place.x - width / 2
    y: place.y - height / 2
    // The size for which FavourInstaller finds it room.
    width: 290
    height: 100
    scale: parent?.hudScale ?? 1
    visible: seat !== null && seat.seated

    Slider {
        objectName: "favourSlider_" + (tool.seat?.turnIndex ?? "")
        width: 200
        height: parent.height
        from: -100
        to: 100
        value: tool.favour?.amount ?? 0
        Accessible.name: amount.text
        onMoved: value => tool.favour.ChangeFavourPercentage(Math.round(value))
    }

    Label {
        id: amount
        objectName: "favourAmount_" + (tool.seat?.turnIndex ?? "")
        x: 204
        width: parent.width - x
        height: parent.height
        color: Theme.white
        // Readable on whatever the scene's ground is where it finds room.
        style: Text.Outline
        styleColor: Theme.ink
        text: tool.favour?.amountText ?? "0"
    }
}
