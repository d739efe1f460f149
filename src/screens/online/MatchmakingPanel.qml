import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The search for opponents, and then the pot that they play for.
Page {
    id: page

    readonly property alias matchmaker: matchmaker

    objectName: "matchmaking"
    titleKey: matchmaker.seatCount + " Players"
    closable: false
    // Windows that would open by themselves over the search wait for it, or its match would start behind them.
    animator.holdsWindows: true

    // Joins the server's game starts from the start of the menu, also before the panel is first opened.
    Matchmaker {
        id: matchmaker
        matchMakingPanel: page.animator
        targetBetUI: body.item ? body.item.pot : null
        vsImage: body.item ? body.item.versus : null
        matchmakingGroup: body.item ? body.item.group : null
    }

    // Built when the panel is first opened.
    Loader {
        id: body
        anchors.fill: parent
        active: page.openedOnce

        sourceComponent: Item {
            readonly property alias pot: potDisplay
            readonly property alias versus: versus
            readonly property alias group: group

            Heading {
                id: versus
                x: (parent.width - width) / 2
                y: winnings.y + (winnings.height - height) / 2
                key: "VS"
                size: 150
                color: Theme.highlight
            }

            // What a search fills in: put away when the search is cancelled.
            Item {
                anchors.fill: parent

                MatchmakingGroup {
                    id: group
                }

                Item {
                    id: winnings
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 540
                    width: 400
                    height: 330
                    opacity: 0

                    NumberCounter {
                        id: potCounter
                    }
                    BetUI {
                        id: potDisplay
                        betHolder: winnings
                        numCounter: potCounter
                    }

                    Picture {
                        width: parent.width
                        height: 240
                        art: "shop/coins-4"
                    }
                    Heading {
                        objectName: "pot"
                        y: 230
                        width: parent.width
                        text: potCounter.text
                        size: Theme.huge
                    }
                }
            }

            Repeater {
                model: 4

                // The player below and the opponents above; of four, the last sits beside the player.
                MatchmakingCard {
                    readonly property bool below: index === 0 || index === 3
                    readonly property bool alone: below ? matchmaker.seatCount < 4 : matchmaker.seatCount < 3

                    x: (parent.width - width) / 2 + (alone ? 0 : index < 2 ? -250 : 250)
                    y: below ? 940 : 60
                    visible: index < matchmaker.seatCount
                    running: page.isOpen
                    pot: winnings
                }
            }

            // While nobody has been found yet: a line whose dots grow, and the time that the wait should take.
            Well {
                anchors {
                    fill: waitLines
                    margins: -Theme.gap / 2
                }
                visible: waitLines.visible
                dark: true
            }

            Column {
                id: waitLines
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: cancel.top
                    bottomMargin: Theme.gap * 1.5
                }
                width: parent.width - 2 * Theme.margin
                spacing: 4
                visible: page.isOpen && matchmaker.canCancel

                Label {
                    id: searchLine
                    objectName: "matchmakingSearch"
                    width: parent.width
                    height: 80
                    // The dots grow at the end without moving the words.
                    leftPadding: dotRoom.width
                    text: dots.text
                    size: Theme.large
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter

                    TextAnimator {
                        id: dots
                        orgString: Localization.text("Searching for other players")
                    }
                    ActionAfterTime {
                        activeTime: 0.5
                        autoPlayWhenEnabled: true
                        onTimeOver: {
                            dots.AnimateText();
                            Play();
                        }
                    }
                    TextMetrics {
                        id: dotRoom
                        font: searchLine.font
                        text: "....."
                    }
                }

                Label {
                    objectName: "matchmakingWait"
                    width: parent.width
                    height: 60
                    text: countdown.text
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter

                    WaitingTimer {
                        id: countdown
                    }
                }
            }

            Button {
                id: cancel
                objectName: "cancelMatch"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.bottom
                    bottomMargin: Theme.gap
                }
                width: 480
                visible: matchmaker.canCancel && matchmaker.cancelReady
                key: "Cancel"
                tone: Theme.red
                onClicked: matchmaker.leaveRoom()
            }
        }
    }
}
