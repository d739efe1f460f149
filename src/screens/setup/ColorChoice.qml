import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A seat colour to pick; `playerColor` is an EPlayerColor. Where others choose too, `highlighter` marks the own
// colour and `takenMark` the colours that are someone else's.
Tappable {
    id: choice

    property int playerColor
    property bool selected
    property real size: 124
    // The drawn size of the disc against its resting size; the highlighter grows it.
    property real emphasis: 1
    readonly property alias highlighter: highlighter
    readonly property alias takenMark: takenMark

    width: Math.max(Theme.touch, size)
    height: width
    text: Localization.text(["Red", "Green", "Yellow", "Blue"][playerColor])
    Accessible.role: Accessible.RadioButton
    Accessible.checked: check.visible

    ButtonHighlighter {
        id: highlighter
        highlightObj: check
    }

    ImageHighlighter {
        id: takenMark
    }

    Surface {
        anchors.centerIn: parent
        width: (choice.selected ? choice.size : choice.size * 0.78) * choice.emphasis
        height: width + 12
        radius: width / 2
        tone: Theme.seatColors[choice.playerColor]
        sunk: choice.containsPress

        Icon {
            id: check
            anchors.centerIn: parent
            visible: choice.selected
            name: "check"
            size: parent.width * 0.54
        }

        Icon {
            objectName: "takenMark_" + choice.playerColor
            anchors.centerIn: parent
            visible: takenMark.checked
            name: "person"
            size: parent.width * 0.54
        }
    }
}
