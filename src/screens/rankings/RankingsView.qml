import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The rankings, fetched each time they are `shown`. The own row is pinned to the bottom while it is out of sight.
Item {
    id: page

    property bool shown

    anchors.fill: parent
    onShownChanged: {
        if (!shown)
            return;
        body.active = true;
        lister.RefreshLeaderboard();
    }

    // The rankings are asked for and followed from the start of the menu; the page is built when first shown.
    LeaderboardLister {
        id: lister
        playerLeaderboardItem: body.item ? body.item.dockView : null
        onReloaded: if (body.item) body.item.list.positionViewAtBeginning()
    }

    LeaderboardPageHandler {
        id: header
        onModeLoaded: if (body.item) body.item.list.positionViewAtBeginning()
    }

    Loader {
        id: body
        anchors.fill: parent
        active: false

        sourceComponent: Item {
            readonly property alias list: list
            readonly property alias dockView: dockView

            // A soft light that comes from the side of the chosen mode.
            RoundRect {
                objectName: "rankingsOverlay"
                width: parent.width
                height: modes.height + 2 * Theme.gap
                y: -Theme.gap
                radius: Theme.gap
                opacity: 0.25
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.white }
                    GradientStop { position: 0.7; color: "transparent" }
                }
                transform: Rotation {
                    origin.x: page.width / 2
                    axis { x: 0; y: 1; z: 0 }
                    angle: header.overlayTurned ? 180 : 0
                }
            }

            TabStrip {
                id: modes
                objectName: "rankingsMode"
                width: parent.width
                dark: true
                keys: ["Global", "Friends"]
                currentIndex: keys.indexOf(header.leaderboardTypeText)
                tone: currentIndex === 0 ? Theme.orange : Theme.blue
                onPicked: index => {
                    header.OnTabSwitchedLeaderBoard(index);
                    lister.friendsOnly = index === 1;
                    header.LoadLeaderboadMode(index + 1);
                    lister.FetchLeaderboard();
                }
            }

            ScrollList {
                id: list

                readonly property real pitch: dock.height + spacing
                // Above the pinned row the list shows whole rows only, so that no sliver of a row peeks out over it at rest.
                readonly property real roomAboveDock: page.height - anchors.topMargin - pitch
                readonly property real wholeRows: Math.max(1, Math.floor((roomAboveDock + spacing) / pitch)) * pitch - spacing
                readonly property real ownRowY: (lister.ownRank - 1) * pitch - (contentY - originY)
                readonly property bool ownRowInSight: lister.ownRank > 0 && ownRowY > -dock.height / 2 && y + ownRowY <= dock.y

                objectName: "rankings"
                anchors.fill: parent
                anchors.topMargin: modes.height + Theme.gap
                anchors.bottomMargin: dock.visible ? page.height - anchors.topMargin - wholeRows : 0
                dark: true
                loading: lister.loading && count === 0
                emptyKey: lister.friendsOnly ? "No friends yet" : "Nobody is ranked yet"
                emptyIcon: lister.friendsOnly ? "friends" : "trophy"
                failed: lister.failed
                model: lister.rows
                onOwnRowInSightChanged: lister.CellViewVisibilityChanged(lister.ownRank - 1, ownRowInSight)

                delegate: RankingRow {
                    id: ranked

                    required property var model
                    required property int index
                    readonly property var entry: model.entry

                    function fill() {
                        lister.GetCellView(cell, index);
                    }

                    height: lister.cellViewSize
                    kind: "ranked"
                    view: cell
                    onEntryChanged: fill()
                    onIndexChanged: fill()
                    Component.onCompleted: fill()
                    ListView.onPooled: lister.CellViewRecycled(index)

                    LeaderboardListView {
                        id: cell
                    }
                }
            }

            LoadFailure {
                objectName: "rankingsFailed"
                anchors.centerIn: list
                visible: lister.failed && list.count === 0 && !list.loading
                dark: true
                onRetry: lister.RefreshLeaderboard()
            }

            RankingRow {
                id: dock

                objectName: "ownRow"
                y: page.height - height - 8
                width: page.width
                height: lister.cellViewSize
                visible: lister.dockShown
                kind: "pinned"
                placeName: "ownRank"
                view: dockView

                LeaderboardDockView {
                    id: dockView
                }
            }
        }
    }
}
