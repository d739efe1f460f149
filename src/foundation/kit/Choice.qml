import QtQuick
import Pexaro.Foundation

// One of several options, as a tile that is ringed and ticked while `selected`. Shows `key` or `text`, or children.
Tappable {
    id: choice

    property alias key: label.key
    property alias size: label.size
    property bool selected
    property color color: selected ? Theme.highlight : Theme.white
    default property alias content: card.data

    implicitWidth: 180
    implicitHeight: 140
    text: label.translated
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Card {
        id: card
        y: choice.containsPress ? 6 : 0
        width: choice.width
        height: choice.height - 8
        color: choice.color
        edge: choice.selected ? Theme.shaded(Theme.green) : Theme.shadow
        border.width: choice.selected ? 8 : 0
        border.color: Theme.green

        Label {
            id: label
            anchors.fill: parent
            anchors.margins: 14
            visible: card.children.length <= 2
            size: Theme.large
            text: choice.text
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Tick {
        x: choice.width - width + 12
        y: -14
        visible: choice.selected
    }
}
