import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// A ranked player: place or medal, picture, name, level and experience. `view` is the row kind that fills it.
PlayerRow {
    id: row

    required property LeaderboardListView view
    property alias placeName: place.objectName

    player: view
    highlighted: view.isMine
    leftRoom: 130
    rightRoom: xp.width + 2 * Theme.gap
    twoLines: true

    Picture {
        objectName: row.view.medal ? "medal_" + row.view.playerRank : ""
        anchors.centerIn: place
        width: 110
        height: 110
        art: row.view.medal
    }

    Label {
        id: place
        x: 12
        width: 110
        height: row.height
        visible: !row.view.medal
        size: Theme.large
        color: Theme.softInk
        text: row.view.playerRank
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        x: row.textX
        y: 70
        size: Theme.small
        color: Theme.softInk
        text: Localization.text("Level") + " " + row.view.playerLevel
    }

    XpLabel {
        id: xp
        x: row.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.view.expText
    }
}
