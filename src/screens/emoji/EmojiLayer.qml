import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The emoji of an online match: the button, its panel and the popups at the seats.
Item {
    id: root

    // The panel opens on the button's side, in the middle of the screen: over the board, clear of every seat card.
    readonly property alias button: button

    component Face: EmojiData {
        previewSprite: "emoji/" + emojiName
        emojiTemplate: Component { EmojiBubble {} }
    }

    anchors.fill: parent

    EmojiPackManager {
        EmojiPack {
            packName: "faces"

            Face { emojiName: "smile" }
            Face { emojiName: "laugh" }
            Face { emojiName: "love" }
            Face { emojiName: "cool" }
            Face { emojiName: "wink" }
            Face { emojiName: "wow" }
            Face { emojiName: "cry" }
            Face { emojiName: "angry" }
        }
    }

    EmojiPlayer {}

    EmojiCameraProvider { emojiSpawnParent: popups }

    EmojiPanelHandler {
        id: handler
        emojiPanel: panel.animator
    }

    EmojiGenerator {
        emojiSpawnArea: faces
        emojiItemTemplate: EmojiButton {}
    }

    Item { id: popups }

    // The board is deaf while the panel is open, so a tap beside the panel puts it away.
    MouseArea {
        anchors.fill: parent
        visible: panel.isOpen
        onClicked: handler.CloseEmojiPanel()
    }

    IconButton {
        id: button
        objectName: "emojiButton"
        enabled: faces.children.length > 0
        size: 100
        tone: Theme.yellow
        icon: "smile"
        key: "Emoji"
        onClicked: handler.ToggleEmojiPanel()
    }

    Panel {
        id: panel
        objectName: "emojiPanel"
        x: button.x < root.width / 2 ? Theme.gap : root.width - width - Theme.gap
        y: (root.height - height) / 2
        width: faces.width + 2 * Theme.gap
        height: faces.height + 2 * Theme.gap
        animator.animationType: TweenPanelAnimator.Popup
        animator.originPopupPos: false
        animator.majorWindow: false
        animator.recordState: false

        Card {
            anchors.fill: parent
            color: Theme.paper
        }

        Grid {
            id: faces
            anchors.centerIn: parent
            columns: 4
        }
    }
}
