import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice

// Lets a developer see and change a seat's favour. It lies where the scene puts it beside the seat.
Item {
    id: tool

    required property APlayer seat
    required property PlayerFavourManipulator favour
    required property point place

    x: place.x - width / 2
    y: place.y - height / 2
    width: 380
    height: Theme.touch
    visible: seat !== null && seat.seated

    Slider {
        objectName: "favourSlider_" + (tool.seat?.turnIndex ?? "")
        width: 290
        from: -100
        to: 100
        value: tool.favour?.amount ?? 0
        Accessible.name: amount.text
        onMoved: value => tool.favour.ChangeFavourPercentage(Math.round(value))
    }

    Label {
        id: amount
        objectName: "favourAmount_" + (tool.seat?.turnIndex ?? "")
        x: 294
        height: parent.height
        color: Theme.white
        text: tool.favour?.amountText ?? "0"
    }
}
