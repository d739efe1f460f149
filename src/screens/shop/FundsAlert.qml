import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Offers the pack that covers what the player cannot afford.
Dialog {
    id: window

    objectName: "fundsAlert"
    frameWidth: 820
    titleKey: alert.fundsText
    tone: Theme.orange
    closesItself: false

    InsufficientFundsAlert {
        id: alert
        animator: window.animator
        mainButton: window
    }

    Loader {
        width: parent.width
        height: 640
        active: window.animator.shown
        sourceComponent: PackCard {
            pack: alert.shopItemUI
            buyName: "fundsBuy"
        }
    }
}
