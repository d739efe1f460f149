import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Economy
import Pexaro.Online
import Pexaro.Screens

// Prepares a public match of Ludo or Classic.
Page {
    id: page

    readonly property alias entry: setup

    // Asked before a join: a search that has just been cancelled is not started again at once.
    required property Matchmaker matchmaker

    // The join has been asked for: the search can be shown.
    signal searchRequested

    objectName: "onlineSetup"
    titleKey: "Play Online"
    onDismissed: setup.HandlePanelClose()

    OnlineSelectionManager { id: setup; panel: page.animator }
    PublicRoomHandler { id: rooms }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 700
        height: 400
        art: setup.isLudo ? "logos/ludo" : "logos/classic"
    }

    WindowFrame {
        y: 470
        width: parent.width
        spacing: 56

        SetupSection {
            key: "Players"

            Deferred {
                sourceComponent: Row {
                    spacing: 28

                    Repeater {
                        model: 3

                        Choice {
                            required property int index

                            objectName: "players_" + text
                            width: 256
                            height: 170
                            size: Theme.huge
                            text: index + 2
                            selected: setup.currentBtnIndex === index
                            onClicked: {
                                setup.SetBtnIndex(index);
                                rooms.AssignMaxPlayers(index + 2);
                            }
                        }
                    }
                }
            }
        }

        StakeSelector { id: stakes }

        Paragraph {
            key: "The winner takes all stakes."
            color: Theme.softInk
        }

        BalancePill {
            objectName: "onlineCoins"
            anchors.horizontalCenter: parent.horizontalCenter
            currency: "coin"
        }
    }

    PlayButton {
        onClicked: {
            if (!page.matchmaker.MayStartSearch())
                return;
            stakes.holder.UpdateBetUI();
            rooms.JoinPublicRoom();
            page.searchRequested();
        }
    }
}
