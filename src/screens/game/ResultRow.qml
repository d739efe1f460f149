import QtQuick
import Pexaro.Foundation
import Pexaro.Engine
import Pexaro.Match
import Pexaro.Screens

// One place of the final order. Its labels are resultName_<place> and resultCoins_<place>, counted from 0.
ListRow {
    id: row

    required property int place
    required property GameoverUIManager manager
    readonly property string playerName: player.profileName

    highlighted: place === 0
    scale: 0

    PlayerInformationShowerUI {
        id: player
    }

    Picture {
        id: medal
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: width
        art: row.place < 3 ? "medals/" + ["gold", "silver", "bronze"][row.place] : ""

        Label {
            anchors.centerIn: parent
            visible: !medal.art
            size: Theme.large
            color: Theme.softInk
            text: row.place + 1
        }
    }

    Portrait {
        x: 136
        anchors.verticalCenter: parent.verticalCenter
        size: 128
        info: player
    }

    Label {
        objectName: "resultName_" + row.place
        x: 284
        width: coins.x - x - 12
        height: row.height
        size: Theme.large
        text: player.profileName
    }

    RichLabel {
        id: coins
        objectName: "resultCoins_" + row.place
        x: row.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: row.manager.showsCoins
        color: Theme.ink
        font: body.font
        sprites: ["qrc:/assets/art/currency/coin.svg"]
        markup: row.manager.wonCoinsTxt[row.place] ?? ""

        LocText {
            id: body
            defaultFontSize: Theme.body
            bold: true
        }
    }
}
