import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// A ranked player: place or medal, picture, name, level and experience.
PlayerRow {
    id: row

    property alias entry: view.entry
    property alias rank: view.rank
    property alias placeName: place.objectName

    player: view
    highlighted: view.isMine
    leftRoom: 130
    rightRoom: xp.width + 2 * Theme.gap
    twoLines: true

    LeaderboardListView {
        id: view
    }

    Picture {
        objectName: view.medal ? "medal_" + view.rank : ""
        anchors.centerIn: place
        width: 110
        height: 110
        art: view.medal
    }

    Label {
        id: place
        x: 12
        width: 110
        height: row.height
        visible: !view.medal
        size: Theme.large
        color: Theme.softInk
        text: view.playerRank
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        x: row.textX
        y: 70
        size: Theme.small
        color: Theme.softInk
        text: Localization.text("Level") + " " + view.playerLevel
    }

    XpLabel {
        id: xp
        x: row.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: view.xp
    }
}
