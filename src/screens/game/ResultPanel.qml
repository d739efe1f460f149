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

    Item {
        id: panel
        objectName: "resultPanel"
        anchors.fill: parent
        visible: false

        Scrim {}

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Item {
                width: sheet.width
                height: 470

                Picture {
                    id: trophy
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 340
                    height: width
                    visible: false
                    art: "medals/trophy"
                }

                Heading {
                    id: winnerText
                    objectName: "resultWinner"
                    y: trophy.height
                    width: parent.width
                    opacity: 0
                    size: Theme.huge
                    color: Theme.yellow
                    text: Localization.text("winner_line").arg(first.playerName)
                }
            }

            WindowFrame {
                id: sheet

                ResultRow { id: first; place: 0; manager: result }
                ResultRow { id: second; place: 1; manager: result }
                ResultRow { id: third; place: 2; manager: result }
                ResultRow { id: fourth; place: 3; manager: result }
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

        Item {
            id: sky
            anchors.fill: parent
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
