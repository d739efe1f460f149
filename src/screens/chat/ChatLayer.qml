import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The chat of a room: the button, the panel with the history, the field and the send button, and, in a match,
// the bubbles at the seats of those who speak. Place `button` where the screen has room for it.
Item {
    id: root

    readonly property alias button: button
    // Where the panel stands; it keeps clear of the button.
    property real panelY: (height - panel.height) / 2

    anchors.fill: parent

    ChatManager {
        id: chat
        chatPanel: panel
        chatField: field
        autoScroller: scroller
        chatBubbleTemplate: Component { ChatBubble {} }
    }

    ScrollAutoScroller {
        id: scroller
        scrollRect: history
        content: lines
    }

    // A tap beside the open panel puts it away.
    MouseArea {
        anchors.fill: parent
        visible: panel.visible
        onClicked: chat.ToggleChatPanel()
    }

    IconButton {
        id: button
        objectName: "chatButton"
        size: 100
        tone: Theme.blue
        icon: "chat"
        key: "Chat"
        onClicked: chat.ToggleChatPanel()
    }

    Item {
        id: panel
        objectName: "chatPanel"
        x: (root.width - width) / 2
        y: root.panelY
        width: root.width - 2 * Theme.gap
        height: 820

        Card {
            anchors.fill: parent
            color: Theme.paper
        }

        // Taps on the panel stay on it.
        MouseArea {
            anchors.fill: parent
        }

        Flickable {
            id: history
            objectName: "chatHistory"
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height - sendRow.height - 3 * Theme.gap
            clip: true
            contentHeight: lines.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: lines
                width: history.width
                spacing: 12

                Repeater {
                    model: chat.lines

                    Label {
                        required property int index
                        required property string modelData

                        objectName: "chatLine_" + index
                        width: lines.width
                        size: Theme.body
                        text: modelData
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Label {
            anchors.centerIn: history
            visible: chat.lines.length === 0
            key: "No messages yet"
            size: Theme.body
            color: Theme.softInk
        }

        Row {
            id: sendRow
            x: Theme.gap
            y: parent.height - height - Theme.gap
            spacing: Theme.gap

            Field {
                id: field
                objectName: "chatField"
                width: panel.width - 3 * Theme.gap - send.width
                placeholderKey: "Say something"
                maximumLength: 120
                onAccepted: chat.SendChatMessage()
            }

            IconButton {
                id: send
                objectName: "chatSend"
                icon: "send"
                key: "Send"
                tone: Theme.green
                enabled: field.text !== ""
                onClicked: chat.SendChatMessage()
            }
        }
    }
}
