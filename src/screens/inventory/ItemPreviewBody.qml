import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The picture, price and buttons of the item in the preview.
Item {
    id: body

    required property InventoryPreview controller
    readonly property InventoryItem_UI item: controller.item

    Well {
        id: holder
        width: body.width
        // Without a price, as for an item every player owns, the picture takes the price's room.
        height: body.height - (price.text !== "" ? 320 : 180)

        Picture {
            anchors.centerIn: parent
            width: body.item.isBoard ? holder.width - 2 * Theme.gap : 300
            height: body.item.isBoard ? holder.height - 2 * Theme.gap : 300
            visible: !die.item
            source: body.item.itemImage
        }

        Loader {
            id: die
            anchors.centerIn: parent
            width: 400
            height: 400
            sourceComponent: body.controller.dicePreviewObject
        }
    }

    IconButton {
        objectName: "itemPrevious"
        x: -Theme.margin - width - 10
        anchors.verticalCenter: holder.verticalCenter
        round: true
        icon: "back"
        key: "Previous"
        onClicked: body.controller.OnSwitchLeft()
    }

    IconButton {
        objectName: "itemNext"
        x: body.width + Theme.margin + 10
        anchors.verticalCenter: holder.verticalCenter
        round: true
        icon: "next"
        key: "Next"
        onClicked: body.controller.OnSwitchRight()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: holder.height + 44
        spacing: 16
        visible: price.text !== ""

        Picture {
            width: 90
            height: 90
            source: body.item.currencyImage
        }

        Label {
            id: price
            objectName: "itemPrice"
            height: 90
            size: Theme.title
            text: body.controller.itemPrice
        }
    }

    Button {
        objectName: "itemBuy"
        anchors.bottom: parent.bottom
        width: body.width
        visible: !body.item.unlocked
        enabled: !body.controller.buying
        key: "Buy"
        tone: Theme.yellow
        onClicked: body.controller.BuyItemOnClick()

        Spinner {
            x: Theme.margin
            y: 20
            size: 80
            visible: body.controller.buying
        }
    }

    Button {
        objectName: "itemUse"
        anchors.bottom: parent.bottom
        width: body.width
        visible: body.item.unlocked
        key: body.controller.equipText
        icon: key === "Using" ? "check" : ""
        tone: key === "Using" ? Theme.green : Theme.blue
        onClicked: body.controller.EquipItemOnClick()
    }
}
