import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The shop's cards: what is free, the ad-free offer, bundles, then a section for each currency.
Column {
    id: cards

    required property ShopUIController shop
    required property FreeCoinsUI freeCoins
    required property FreeAdUI video
    required property TimerUI videoTimer
    required property RewardedAdClaimer claimer

    // Bundles come first, and the page ends with the gems.
    function placeOf(tab: ShopTab): int {
        return tab.shopCategory === "bulk" ? 0 : tab.shopCategory === "gem" ? 2 : 1;
    }

    spacing: 32
    bottomPadding: Theme.gap
    Component.onCompleted: forceLayout()

    Row {
        spacing: Theme.gap

        OfferCard {
            width: (cards.width - Theme.gap) / 2
            height: 400
            // Faded while it counts down, at full strength once the coins can be collected or it offers to ask again.
            opacity: cards.freeCoins.rewardAvailable || !cards.freeCoins.known ? 1 : 0.5
            title: cards.freeCoins.amount + " " + Localization.text("Coins")
            art: "shop/gift"
            caption: Localization.text("Free coins")
            button.objectName: "freeCoins"
            button.busy: cards.freeCoins.busy
            button.text: !cards.freeCoins.known ? Localization.text("Retry")
                                                : cards.freeCoins.timerText || Localization.text("Collect")
            // Still answers a tap during the countdown, to say why nothing comes.
            button.tone: cards.freeCoins.rewardAvailable || !cards.freeCoins.known ? Theme.green : Theme.grey
            button.onClicked: cards.freeCoins.CollectReward()

            Badge {
                objectName: "freeCoinsMark"
                x: parent.width - width - 12
                y: 12
                visible: cards.freeCoins.rewardAvailable
            }
        }

        OfferCard {
            width: (cards.width - Theme.gap) / 2
            height: 400
            title: cards.video.amount + " " + Localization.text("Coins")
            art: "shop/video-reward"
            button.objectName: "watchVideo"
            button.busy: cards.video.busy || cards.claimer.claiming
            button.enabled: !cards.video.known || (cards.video.available && !cards.videoTimer.text)
            button.text: !cards.video.known ? Localization.text("Retry")
                       : cards.videoTimer.text ? Localization.text("Next video ad in") + " : " + cards.videoTimer.text
                       : Localization.text(cards.video.available ? "Watch a Video" : "No ads available")
            button.onClicked: cards.video.known ? cards.claimer.WatchRewardedAdForCoin() : cards.video.Retry()
        }
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: cards.shop.shopLoading
    }

    LoadFailure {
        objectName: "shopFailed"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: cards.shop.shopFailed
        dark: true
        onRetry: cards.shop.Retry()
    }

    PackCard {
        width: cards.width
        height: 280
        visible: !cards.shop.shopLoading && !cards.shop.shopFailed
        pack: cards.shop.adFreeItem
        buyName: "buyAdFree"
        color: Theme.white
        title: Localization.text("Remove ads")
        art: "shop/ad-free"
        button.enabled: !adFree.adFree && !pack.delivering

        AdFreeUI {
            id: adFree
        }

        Tick {
            objectName: "adFreeMark"
            x: 200
            y: 20
            width: 80
            visible: adFree.adFree
        }
    }

    Repeater {
        model: Array.from(cards.shop.shopTabs).sort((a, b) => cards.placeOf(a) - cards.placeOf(b))

        Well {
            id: section

            required property ShopTab modelData
            readonly property bool bulk: modelData.shopCategory === "bulk"

            width: cards.width
            height: packs.y + Math.ceil(modelData.items.length / packs.columns) * (packs.cardHeight + packs.spacing) + 12
            dark: true

            Heading {
                x: 32
                height: 92
                key: section.modelData.tabName
            }

            Grid {
                id: packs

                readonly property int cardHeight: section.bulk ? 280 : 430

                x: 20
                y: 92
                columns: section.bulk ? 1 : 4
                spacing: 16

                Repeater {
                    model: section.modelData.items

                    PackCard {
                        required property ShopItem modelData

                        width: (section.width - 2 * packs.x + packs.spacing) / packs.columns - packs.spacing
                        height: packs.cardHeight
                        pack: modelData
                    }
                }
            }
        }
    }
}
