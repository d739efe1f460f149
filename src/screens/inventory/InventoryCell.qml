import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// One item of the inventory. A tap anywhere on it opens the preview.
Choice {
    id: cell

    required property InventoryItem_UI modelData

    objectName: "item_" + modelData.identifier
    height: 320
    text: modelData.itemName
    selected: modelData.equippedMark
    onClicked: modelData.Select()

    Picture {
        x: 24
        y: 18
        width: parent.width - 2 * x
        height: 160
        source: cell.modelData.itemImage
    }

    Label {
        x: 12
        y: 182
        width: parent.width - 2 * x
        size: Theme.small
        text: cell.text
        horizontalAlignment: Text.AlignHCenter
    }

    Surface {
        x: 14
        y: 230
        width: parent.width - 2 * x
        height: 76
        radius: 24
        tone: !cell.modelData.unlocked ? Theme.yellow : cell.selected ? Theme.green : Theme.blue

        Picture {
            id: currency
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 44 : 0
            height: 44
            visible: !cell.modelData.unlocked
            source: cell.modelData.currencyImage
        }

        Heading {
            objectName: "itemState_" + cell.modelData.identifier
            anchors.fill: parent
            anchors.leftMargin: currency.width + 10
            anchors.rightMargin: 8
            size: Theme.small
            text: cell.modelData.unlocked ? Localization.text(cell.selected ? "Using" : "Use") : cell.modelData.itemPrice
        }
    }
}
