import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// A picker's characters to choose from. The choices are named pick_<identifier>.
Row {
    id: row

    required property ACharacterPicker picker

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 28

    Repeater {
        model: row.picker.characters

        Choice {
            id: choice

            required property int index
            required property var modelData

            objectName: "pick_" + modelData.itemName
            width: 256
            height: 290
            text: modelData.characterTitle
            selected: row.picker.itemIndex === index
            enabled: !row.picker.taken.includes(index)
            opacity: enabled || selected ? 1 : 0.5
            onClicked: row.picker.Mark(index)

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: 180
                height: 180
                source: choice.modelData.characterAvatar
            }

            Paragraph {
                y: 212
                key: choice.modelData.characterTitle
            }
        }
    }
}
