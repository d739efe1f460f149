import QtQuick
import Pexaro.Foundation
import Pexaro.Engine
import Pexaro.Screens

// The end of a match: the final order under a trophy, another game, and the way home.
Item {
    readonly property alias manager: result

    anchors.fill: parent

    SceneLoaderUI {
        id: scenes
    }

    GameoverUIManager {
        id: result
        gameOverPanel: panel
        allPlayerFields: [first, second, third, fourth]
        trophyHolder: trophy
        winnerTextHolder: winnerText
        restartButton: restart
        winnerFooterButtons: [home]
        gameOverParticle: Component { Firework {} }
        particleArea: sky
        roomNotFoundPanel: roomGone.animator
        onRestartRequested: scenes.RestartGame()
    }

    // The rows, the ladder and the frame around the title come in around GameoverUIManager's own reveal: it scales
    // and fades, and this only slides and fades what it leaves alone.
    GameOverUIAnimator {
        id: entrance
        ladderGroup: ladder
        playerHolders: rows.places
        endValuesHolder: rows.places.map(() => rows.rung)
        numberOfPlayers: rows.places.filter(row => row.visible).length
        ribbons: [leftRibbon, rightRibbon]
        snakes: [leftSnake, rightSnake]
        buttonGroup: titleFrame
        winnerTitle: crown
    }

    Item {
        id: panel
        objectName: "resultPanel"
        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible) entrance.StartAnimation()

        Scrim {}

        // The confetti bursts behind the trophy and the sheet, so it never covers the winner line.
        Item {
            id: sky
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Item {
                width: sheet.width
                height: 470

                // It drops in from above the screen to stand behind the trophy.
                Picture {
                    id: ladder
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -60 - 800
                    width: 165
                    height: 380
                    art: "result/ladder"
                }

                Picture {
                    id: trophy
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 340
                    height: width
                    visible: false
                    art: "medals/trophy"
                }

                Picture {
                    id: crown
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -96
                    width: 150
                    height: width
                    scale: 0
                    art: "medals/crown"
                }

                Item {
                    id: titleFrame
                    anchors.fill: parent
                    opacity: 0

                    // Each ribbon settles a little, and each snake slides in towards the trophy.
                    Picture { id: leftRibbon; x: -10; y: -48; width: 400; height: 150; art: "result/ribbon" }
                    Picture { id: rightRibbon; x: parent.width - width + 10; y: -48; width: 400; height: 150; art: "result/ribbon" }
                    Picture { id: leftSnake; x: 40 - 105; y: 24; width: 220; height: 330; art: "result/snake" }
                    Picture { id: rightSnake; x: parent.width - width - 40 + 105; y: 24; width: 220; height: 330; mirror: true; art: "result/snake" }
                }

                Heading {
                    id: winnerText
                    objectName: "resultWinner"
                    y: trophy.height
                    width: parent.width
                    opacity: 0
                    size: Theme.huge
                    color: Theme.yellow
                    text: Localization.text("winner_line").arg(Localization.name(first.playerName))
                }
            }

            // It opens with the winner's row, so that it never stands empty while the rows grow.
            WindowFrame {
                id: sheet
                scale: Math.max(0, first.scale)

                // Each row starts a rung low and climbs into its place.
                Item {
                    id: rows

                    readonly property var places: [first, second, third, fourth]
                    readonly property real rung: 28
                    readonly property real step: first.height + Theme.gap

                    width: parent.width
                    height: Math.max(0, places.filter(row => row.visible).length * step - Theme.gap)

                    ResultRow { id: first; place: 0; manager: result; y: rows.rung }
                    ResultRow { id: second; place: 1; manager: result; y: rows.step + rows.rung }
                    ResultRow { id: third; place: 2; manager: result; y: 2 * rows.step + rows.rung }
                    ResultRow { id: fourth; place: 3; manager: result; y: 3 * rows.step + rows.rung }
                }
            }

            Item {
                width: 1
                height: Theme.gap
            }

            Button {
                id: restart
                objectName: "resultRestart"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                height: 160
                scale: 0
                enabled: scale === 1
                tone: Theme.green
                icon: "restart"
                key: "Play again"
                onClicked: result.Restart()
            }

            Button {
                id: home
                objectName: "resultHome"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 460
                scale: 0
                enabled: scale === 1
                icon: "home"
                key: "Home"
                onClicked: scenes.QuitGame()
            }
        }

    }

    Dialog {
        id: roomGone
        objectName: "roomNotFound"
        titleKey: "Game over"
        closable: false

        Paragraph {
            size: Theme.large
            key: "This game has already ended."
        }

        Button {
            objectName: "roomNotFoundHome"
            anchors.horizontalCenter: parent.horizontalCenter
            tone: Theme.green
            icon: "home"
            key: "Home"
            onClicked: scenes.QuitGame()
        }
    }
}
