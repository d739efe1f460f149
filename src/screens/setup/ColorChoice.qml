import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A seat colour to pick; `playerColor` is an EPlayerColor.
Tappable {
    id: choice

    property int playerColor
    property bool selected
    property real size: 124

    width: Math.max(Theme.touch, size)
    height: width
    text: Localization.text(["Red", "Green", "Yellow", "Blue"][playerColor])
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Surface {
        anchors.centerIn: parent
        width: choice.selected ? choice.size : choice.size * 0.78
        height: width + 12
        radius: width / 2
        tone: Theme.seatColors[choice.playerColor]
        sunk: choice.containsPress

        Icon {
            anchors.centerIn: parent
            visible: choice.selected
            name: "check"
            size: choice.size * 0.54
        }
    }
}
