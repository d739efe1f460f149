import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Match

// Says that the player's seat is playing by itself. It lets taps through, and any tap ends it.
Item {
    id: away
    anchors.fill: parent

    AFKHandler { id: handler }
    BotModeVisualizer { botModePanel: away }

    Card {
        objectName: "awayPanel"
        anchors.centerIn: parent
        width: 820
        height: 230
        visible: handler.away
        color: Theme.ink
        edge: Theme.shadow
        border.width: 5
        border.color: Theme.white

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 12

            Heading {
                width: parent.width
                color: Theme.highlight
                key: "Playing for you"
            }

            Heading {
                width: parent.width
                size: Theme.body
                key: "Tap anywhere to take over"
            }
        }
    }
}
