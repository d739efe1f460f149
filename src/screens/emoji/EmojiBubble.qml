import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// An emoji in a speech bubble whose tail points at the seat's portrait.
Item {
    id: bubble

    property EmojiData emoji
    property int turnIndex
    readonly property real side: popup.backgroundRotation === 0 ? 1 : -1

    objectName: "emojiPopup_" + turnIndex + "_" + (emoji?.emojiName ?? "")
    width: 190
    height: 180
    transform: Translate { x: 90 * bubble.side }

    EmojiWithAnimation { id: popup }

    Rectangle {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -88 * bubble.side
        width: 44
        height: 44
        rotation: 45
        antialiasing: true
        color: Theme.white
    }

    Card {
        anchors.fill: parent
        radius: Theme.windowRadius
    }

    Picture {
        anchors.centerIn: parent
        width: 156
        height: 156
        art: bubble.emoji?.previewSprite ?? ""
    }
}
