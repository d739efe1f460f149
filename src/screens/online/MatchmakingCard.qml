import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// One player of a public search: faces spin by until somebody is found.
Item {
    id: card

    required property int index
    // Where this player's stake flies to.
    required property Item pot
    // The faces spin only while the panel is on the screen.
    property bool running

    width: 420
    height: 440

    MatchmakingSeat { id: seat; index: card.index }
    ScrollTextureImage { id: reel; y: 1; speed: 7; scroll: card.running && seat.searching }
    NumberCounter { id: counter }
    BetUI { betHolder: stake; coinSack: sack; numCounter: counter; coins: coins }

    BetAmountAnimater {
        id: coins
        target: card.pot
        maxCoins: 8
        animatedCoinTemplate: Picture { width: 70; height: 70; art: "currency/coin" }
    }

    Avatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        size: 270
        frameId: seat.frameId
        source: seat.searching ? "qrc:/assets/art/avatars/avatar-" + (Math.floor(reel.offset.y) + 4 * card.index) % 12 + ".svg"
                               : String(seat.picture) || "qrc:/assets/art/avatars/avatar-0.svg"
        opacity: seat.searching ? 0.6 : 1
    }

    // On a dark disc, so that it shows over any face that spins by.
    Well {
        anchors.centerIn: avatar
        width: 150
        height: width
        radius: width / 2
        visible: seat.searching
        dark: true

        Spinner {
            anchors.centerIn: parent
            size: 110
        }
    }

    Heading {
        objectName: "matchmakingName_" + card.index
        y: 276
        width: parent.width
        height: 70
        text: card.index === 0 ? Localization.text("You") : seat.searching ? Localization.text("Searching...") : seat.playerName
    }

    CurrencyPill {
        id: stake
        anchors.horizontalCenter: parent.horizontalCenter
        y: 352
        opacity: 0
        text: counter.text

        Picture { id: sack; x: -110; width: 100; height: 90; opacity: 0; art: "shop/coins-2" }
    }
}
