import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The bar of tabs at the bottom of the menu.
Rectangle {
    id: footer

    property alias shopNotified: shop.notified
    property alias friendRequests: friends.count
    readonly property alias tabs: tabs

    width: parent.width
    height: 190
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lit(Theme.purple) }
        GradientStop { position: 0.05; color: Theme.night }
        GradientStop { position: 1; color: Theme.ink }
    }

    TabSystem {
        id: tabs
        container: row
    }

    Row {
        id: row
        anchors.fill: parent
        // A press would be ignored while a page opens.
        enabled: !tabs.currentPage?.isAnimating

        FooterTab { objectName: "rankingsTab"; footerType: EFooterTab.Rankings; key: "Rankings"; art: "menu/rankings" }
        FooterTab { id: friends; objectName: "friendsTab"; footerType: EFooterTab.Friends; key: "Friends"; art: "menu/friends" }
        FooterTab { objectName: "homeTab"; footerType: EFooterTab.Home; key: "Home"; art: "menu/home" }
        FooterTab { id: shop; objectName: "shopTab"; footerType: EFooterTab.Shop; key: "Shop"; art: "menu/shop" }
        FooterTab { objectName: "inventoryTab"; footerType: EFooterTab.Inventory; key: "Inventory"; art: "menu/inventory" }
    }
}
