import QtQuick
import Pexaro.Dice

// A dice item with its preview.
DieTemplate {
    id: diceItem

    // The look's file in this folder, without its extension.
    required property string die

    source: Qt.resolvedUrl(die + ".qml")
    dicePreviewObject: Component {
        DiePreview {
            identifier: diceItem.objectName
        }
    }
}
