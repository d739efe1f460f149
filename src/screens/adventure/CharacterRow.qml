import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Screens

// A picker's characters to choose from, one button for each entry of the catalogue. The choices are named
// pick_<identifier>.
Row {
    id: row

    required property ACharacterPicker picker

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 28

    UISelectionItemGenerator {
        selectionHandler: row.picker.store
        itemSpawnParent: row

        itemTemplate: Choice {
            id: choice

            required property url itemImage
            required property string itemText
            required property int itemIndex
            readonly property var character: row.picker.characters[itemIndex]

            objectName: "pick_" + itemText
            width: 256
            height: 290
            text: character?.characterTitle ?? ""
            selected: row.picker.itemIndex === itemIndex
            enabled: !row.picker.taken.includes(itemIndex)
            opacity: enabled || selected ? 1 : 0.5
            onClicked: row.picker.Mark(itemIndex)

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: 180
                height: 180
                source: choice.character?.characterAvatar ?? choice.itemImage
            }

            Paragraph {
                y: 212
                key: choice.character?.characterTitle ?? ""
            }
        }
    }
}
