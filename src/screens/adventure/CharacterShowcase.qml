import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The character that a picker has marked, large, with its name and a line about it.
Column {
    id: showcase

    required property ACharacterPicker picker
    readonly property var character: picker.characters[picker.itemIndex]

    width: parent.width

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: 420
        source: showcase.character?.itemSprite ?? ""
    }

    Heading {
        objectName: "characterDescription"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.large
        key: showcase.character?.description ?? ""
    }
}
