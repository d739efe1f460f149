import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Draws the pictures and texts of a downloaded template, and adds the close button.
Item {
    objectName: "promoPopup"
    anchors.fill: parent

    StateAnimator {
        id: entrance
        states: ({ Reward: { duration: 0.25 } })
    }

    Popup {
        id: popup
        animator: entrance
    }

    Scrim {}

    RoundRect {
        anchors.centerIn: parent
        width: popup.size.width
        height: popup.size.height
        scale: 0.6 + 0.4 * Math.sin(entrance.progress * Math.PI / 2)
        radius: Theme.windowRadius
        color: popup.background
        border.width: Theme.lip
        border.color: Theme.lit(color)

        Repeater {
            model: popup.elements

            Picture {
                required property var modelData
                required property int index

                x: modelData.box.x
                y: modelData.box.y
                width: modelData.box.width
                height: modelData.box.height
                source: modelData.picture

                Paragraph {
                    objectName: "promoText_" + parent.index
                    height: parent.height
                    text: parent.modelData.text
                    size: parent.modelData.size
                    color: parent.modelData.color
                }
            }
        }

        IconButton {
            objectName: "promoClose"
            x: parent.width - width + 30
            y: -36
            icon: "close"
            key: "Close"
            tone: Theme.red
            round: true
            onClicked: popup.closeRequested()
        }
    }
}
