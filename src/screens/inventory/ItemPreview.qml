import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The inventory's two windows: the preview of an item, and the presentation of one that was just bought.
Item {
    readonly property alias preview: preview

    anchors.fill: parent

    InventoryPreview {
        id: preview
        animator: window.animator
        inventoryRewardHandler: reward
    }

    InventoryRewardHandler {
        id: reward
        defaultImage: "qrc:/assets/art/shop/gift.svg"
        onRewardShown: rewardWindow.open()
    }

    Dialog {
        id: window
        objectName: "itemPreview"
        frameWidth: 750
        title: preview.item.itemName

        Loader {
            width: parent.width
            height: preview.item.isBoard ? 1100 : 820
            active: window.animator.shown
            sourceComponent: ItemPreviewBody {
                controller: preview
            }
        }
    }

    Dialog {
        id: rewardWindow
        objectName: "itemReward"
        frameWidth: 820
        titleKey: "New item"
        tone: Theme.orange
        closable: false

        // Built when it is first shown.
        Deferred {
            width: parent.width

            sourceComponent: Column {
                spacing: rewardWindow.spacing

                Picture {
                    objectName: "itemRewardPicture"
                    width: parent.width
                    height: 420
                    source: reward.rewardImage
                }

                Label {
                    objectName: "itemRewardTitle"
                    width: parent.width
                    size: Theme.title
                    text: reward.rewardTitle
                    horizontalAlignment: Text.AlignHCenter
                }

                Button {
                    objectName: "itemRewardOk"
                    width: parent.width
                    key: "Okay"
                    tone: Theme.green
                    onClicked: rewardWindow.close()
                }
            }
        }
    }
}
