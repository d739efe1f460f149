import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A pack, with its price on the button that buys it.
OfferCard {
    id: card

    required property ShopItem pack
    property string buyName: "buy_" + pack.identifier

    color: pack.category === "coin" ? Theme.highlight
         : pack.category === "gem" ? Qt.tint(Theme.white, "#308655ee") : Theme.white
    title: pack.title
    imageUrl: pack.imageUrl
    caption: pack.amounts
    button.objectName: buyName
    button.text: pack.delivering ? Localization.text("Delivering") : pack.price || Localization.text("Buy")
    button.icon: pack.delivering ? "spinner" : ""
    button.enabled: !pack.delivering
    button.onClicked: pack.PurchaseItem()
}
