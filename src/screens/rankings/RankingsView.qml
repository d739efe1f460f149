import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The rankings, fetched each time they are `shown`. The own row is pinned to the bottom while it is out of sight.
Item {
    id: page

    property bool shown

    anchors.fill: parent
    onShownChanged: if (shown) lister.FetchLeaderboard()

    LeaderboardLister {
        id: lister
    }

    LeaderboardPageHandler {
        id: header
        onModeLoaded: list.positionViewAtBeginning()
    }

    TabStrip {
        id: modes
        objectName: "rankingsMode"
        width: parent.width
        dark: true
        keys: ["Global", "Friends"]
        currentIndex: keys.indexOf(header.leaderboardTypeText)
        tone: currentIndex === 0 ? Theme.orange : Theme.blue
        onPicked: index => header.LoadLeaderboadMode(index + 1)
    }

    ScrollList {
        id: list

        readonly property real pitch: dock.height + spacing
        readonly property real ownRowY: (lister.ownRank - 1) * pitch - (contentY - originY)

        objectName: "rankings"
        anchors.fill: parent
        anchors.topMargin: modes.height + Theme.gap
        anchors.bottomMargin: dock.visible ? pitch : 0
        dark: true
        loading: lister.loading && count === 0
        emptyKey: lister.failed ? "Something went wrong" : "Nobody is ranked yet"
        emptyIcon: lister.failed ? "warning" : "trophy"
        model: lister.rows

        delegate: RankingRow {
            required property var model

            kind: "ranked"
            entry: model.entry
            rank: model.index + 1
        }
    }

    RankingRow {
        id: dock

        readonly property bool ownRowInSight: lister.ownRank > 0 && list.ownRowY > -height / 2 && list.y + list.ownRowY <= y

        objectName: "ownRow"
        y: page.height - height - 8
        visible: lister.ownRank >= 0 && !ownRowInSight
        kind: "pinned"
        placeName: "ownRank"
        entry: lister.ownEntry
        rank: lister.ownRank
    }
}
