import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Online
import Pexaro.Screens

// What an online match shows of its connection: the latency, a lost connection, and the wait for its return.
Item {
    // For a board whose seats take the bottom edge.
    property bool pingOnTop
    // The stretch of that edge that its buttons leave free.
    property real pingRoomLeft: 0
    property real pingRoomRight: width

    anchors.fill: parent

    ServerPinger { id: pinger }
    ReconnectionHandler { id: reconnection }
    ConnectingPanelShower { id: afterBackground }
    ConnectionUIHandler { id: notice; panelAnimator: banner.animator }
    AlertWatch { id: alert }

    Connections {
        target: GameManager
        function onConnectedToServer(connected) {
            notice.ShowPanel(connected);
        }
    }

    Well {
        x: (parent.pingRoomLeft + parent.pingRoomRight - width) / 2
        y: parent.pingOnTop ? 40 : parent.height - height - 40
        width: ping.implicitWidth + Theme.margin
        height: 60
        color: Theme.ink
        visible: pinger.pingText !== ""

        RichLabel {
            id: ping
            objectName: "ping"
            anchors.centerIn: parent
            // Plain green and red cannot be read on this ground.
            markup: pinger.pingText.replace("\"green\"", "\"lightgreen\"").replace("\"red\"", "\"#ff9c9c\"")
            font { family: "Quicksand"; bold: true; pixelSize: Theme.small }
        }
    }

    // One word on the connection at a time: an alert, such as the one that asks to reconnect, else the wait, else
    // the banner.
    WaitScreen {
        id: wait
        objectName: "reconnectingPanel"
        visible: (reconnection.reconnecting || afterBackground.connecting) && !alert.open
        key: reconnection.reconnecting ? "Reconnecting" : "Connecting"
    }

    Item {
        anchors.fill: parent
        visible: !wait.visible && !alert.open

        Panel {
            id: banner
            objectName: "disconnectedNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            width: 620
            height: Theme.touch
            animator { animationType: TweenPanelAnimator.Popup; originPopupPos: false; recordState: false; majorWindow: false }

            Surface {
                anchors.fill: parent
                tone: Theme.red

                Heading { anchors.fill: parent; key: "Disconnected" }
            }
        }
    }
}
