import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Prepares a match against the computer.
Page {
    id: page

    objectName: "computerSetup"
    titleKey: "Vs Computer"
    onDismissed: setup.HandlePanelClose()

    ComputerSelection {
        id: setup
        panel: page.animator
        onOpened: colors.CheckColor()
    }

    ColorPicker {
        id: colors
    }

    // Built when the page is first opened.
    Loader {
        anchors.fill: parent
        active: page.openedOnce

        sourceComponent: Item {
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                height: 400
                art: setup.isLudo ? "logos/ludo" : "logos/classic"
            }

            WindowFrame {
                y: 450
                width: parent.width
                spacing: 44

                SetupSection {
                    key: "Players"

                    Repeater {
                        model: 3

                        Choice {
                            id: players

                            required property int index
                            readonly property int count: index + 2

                            objectName: "players_" + count
                            width: 256
                            height: 200
                            text: count
                            selected: setup.noOfPlayers === count
                            onClicked: [setup.OnPressed2P, setup.OnPressed3P, setup.OnPressed4P][index]()

                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 30

                                Repeater {
                                    model: players.count

                                    Icon {
                                        required property int index

                                        size: 54
                                        name: index ? "robot" : "person"
                                        tint: index ? Theme.softInk : Theme.seatColors[colors.colorIndex]
                                    }
                                }
                            }

                            Paragraph {
                                y: 92
                                text: players.count
                                size: Theme.title
                            }
                        }
                    }
                }

                SetupSection {
                    key: "Your colour"

                    Repeater {
                        model: 4

                        ColorChoice {
                            required property int index

                            objectName: "color_" + index
                            size: 160
                            playerColor: index
                            selected: colors.colorIndex === index
                            onClicked: colors.PickColor(index)
                        }
                    }
                }

                PawnCountPicker {
                    objectName: "pawns"
                    count: setup.noOfPawns
                    onPicked: count => setup.OnSelectPawn(count)
                }
            }

            PlayButton {
                onClicked: setup.OnPressedPlayComp()
            }
        }
    }
}
