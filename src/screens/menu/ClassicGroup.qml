import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The Home page of the classic window: the chosen game's logo, the switch to the other game and the ways to play.
Panel {
    id: group

    required property GameSwitchManager gameSwitch
    required property MainMenuAnimatonManager animations
    readonly property alias buttons: buttons
    property bool adventureEnabled: true
    // While a way to play waits for the network, its buttons fade.
    property bool waitingForNetwork

    signal adventureClicked

    objectName: "MainGroup"
    anchors.fill: parent
    animator.closePoint: -width

    MainGroupButtonsManager {
        id: buttons
    }

    // Built when the window is first shown.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            Picture {
                objectName: group.gameSwitch.showsLudo ? "ludoLogo" : "classicLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 240
                width: 805
                height: 460
                art: group.gameSwitch.showsLudo ? "logos/ludo" : "logos/classic"
            }

            Tappable {
                id: gameSwitchButton
                objectName: "gameSwitch"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 726
                width: 720
                height: Theme.touch
                text: otherGame.text
                onClicked: group.gameSwitch.SwitchMode()

                Card {
                    y: gameSwitchButton.containsPress ? 12 : 6
                    width: parent.width
                    height: 112
                    radius: 56
                    edge: Theme.shadow

                    Picture {
                        x: 30
                        y: 6
                        width: 100
                        height: 100
                        art: group.gameSwitch.showsLudo ? "menu/classic" : "menu/ludo"
                    }

                    Label {
                        id: otherGame
                        x: 140
                        width: parent.width - 260
                        height: parent.height
                        key: group.gameSwitch.showsLudo ? "Play Snakes & Ladders" : "Play Ludo"
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Icon {
                        x: parent.width - 100
                        anchors.verticalCenter: parent.verticalCenter
                        name: "swap"
                        tint: Theme.purple
                    }
                }
            }

            ModeGrid {
                objectName: "classicModes"
                buttons: group.buttons
                animations: group.animations
                closeInAfter: 1.2
                opacity: group.waitingForNetwork ? 0.5 : 1
            }

            WindowButton {
                objectName: "adventureWindowButton"
                enabled: group.adventureEnabled
                key: "Adventure"
                art: "menu/adventure"
                onClicked: group.adventureClicked()
            }
        }
    }
}
