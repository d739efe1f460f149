import QtQuick
import Pexaro.Foundation
import Pexaro.Economy
import Pexaro.Screens

// The content of the shop page. Its controllers work from the start; the cards are drawn only while it is `shown`.
Flickable {
    id: view

    property bool shown

    objectName: "shopList"
    anchors.fill: parent
    contentHeight: page.height
    clip: true

    ShopUIController {
        id: shopController
        onScrollRequested: toTop => view.contentY = toTop ? 0 : Math.max(0, page.height - view.height)
    }

    FreeCoinsUI {
        id: freeCoinsUI
        shown: view.shown
    }

    FreeAdUI {
        id: freeAdUI
    }

    TimerUI {
        id: videoTimerUI
        shown: view.shown
    }

    RewardedAdClaimer {
        id: videoClaimer
        timerUI: videoTimerUI
    }

    AchievementsController {}

    Loader {
        id: page
        width: view.width
        active: view.shown
        sourceComponent: ShopCards {
            shop: shopController
            freeCoins: freeCoinsUI
            video: freeAdUI
            videoTimer: videoTimerUI
            claimer: videoClaimer
        }
    }
}
