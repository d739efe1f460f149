import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Shows what the player has received; on collecting, it flies to `coinTarget` and `gemTarget`.
Item {
    id: popup

    property Item coinTarget
    property Item gemTarget

    component Amount: Row {
        property alias art: icon.art
        property alias text: amount.text

        spacing: 16
        visible: text !== ""

        Picture {
            id: icon
            width: 110
            height: 110
        }

        Label {
            id: amount
            height: 110
            size: Theme.huge
        }
    }

    anchors.fill: parent

    RewardUI_View {
        id: view
        defaultSprite: "qrc:/assets/art/shop/gift.svg"
        iconLocations: body.item ? [body.item.picture, body.item.amounts] : []
    }

    RewardHandler {
        id: handler
        rewardView: view
        animator: window.animator
    }

    Dialog {
        id: window
        objectName: "rewardPopup"
        frameWidth: 860
        titleKey: "Your reward"
        tone: Theme.orange
        closable: false
        // It can open over another window (the daily calendar on a first visit); only one card should read.
        deepScrim: true

        // Built when it is first shown.
        Deferred {
            id: body
            width: parent.width

            sourceComponent: Column {
                readonly property alias picture: picture
                readonly property alias amounts: amounts

                spacing: window.spacing

                Picture {
                    id: picture
                    width: parent.width
                    height: 400
                    source: view.rewardImage
                }

                Item {
                    id: amounts
                    width: parent.width
                    height: 130

                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.margin

                        Amount { objectName: "rewardCoins"; art: "currency/coin"; text: view.coinText }
                        Amount { objectName: "rewardGems"; art: "currency/gem"; text: view.otherText }
                    }
                }

                Button {
                    objectName: "rewardCollect"
                    width: parent.width
                    key: "Collect"
                    tone: Theme.green
                    onClicked: {
                        handler.OnCollected();
                        view.OnCollect();
                        handler.CloseReward();
                    }
                }
            }
        }
    }

    BetAmountAnimater {
        identifier: "coin"
        target: popup.coinTarget
        animatedCoinTemplate: Component { Picture { width: 90; height: 90; art: "currency/coin" } }
    }

    BetAmountAnimater {
        identifier: "gem"
        target: popup.gemTarget
        animatedCoinTemplate: Component { Picture { width: 90; height: 90; art: "currency/gem" } }
    }
}
