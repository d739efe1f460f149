import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// One emoji of the panel. A shade drains from it while it cools down.
Tappable {
    id: button

    objectName: "emoji_" + text
    width: 150
    height: 150
    text: item.emoji?.emojiName ?? ""
    onClicked: item.Send()

    EmojiUIItem { id: item }

    Picture {
        id: face
        anchors.centerIn: parent
        width: 130
        height: 130
        scale: button.containsPress ? 0.88 : 1
        art: item.emoji?.previewSprite ?? ""
    }

    Item {
        anchors { left: face.left; right: face.right; bottom: face.bottom }
        height: face.height * item.fill
        visible: item.fill > 0
        clip: true

        Picture {
            anchors.bottom: parent.bottom
            width: face.width
            height: face.height
            opacity: 0.6
            art: face.art
            tint: Theme.ink
        }
    }
}
