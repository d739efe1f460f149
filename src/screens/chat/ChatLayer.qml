import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The chat of a room: the button, the panel with the history, the field and the send button, and, in a match,
// the bubbles at the seats of those who speak. Place `button` where the screen has room for it.
Item {
    id: root

    readonly property alias button: button
    // Where the panel's sheet stands and how tall it is; its title reaches a little above it. A screen places it
    // clear of its button and of what the players must still see, such as the seats.
    property real panelHeight: 820
    property real panelY: (height - panelHeight) / 2

    anchors.fill: parent

    // Joins the room's chat from the start, so that no line is missed before the panel is first shown.
    ChatManager {
        id: chat
        chatPanel: panel
        chatField: body.item ? body.item.field : null
        autoScroller: scroller
        chatBubbleTemplate: Component { ChatBubble {} }
    }

    ScrollAutoScroller {
        id: scroller
        scrollRect: body.item ? body.item.history : null
        content: body.item ? body.item.lines : null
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

    WindowFrame {
        id: panel
        objectName: "chatPanel"
        x: (root.width - width) / 2
        y: root.panelY
        width: root.width - 2 * Theme.gap
        titleKey: "Chat"
        tone: Theme.blue
        closable: true
        closeName: "chatClose"
        onCloseClicked: chat.ToggleChatPanel()
        onVisibleChanged: if (visible) body.active = true

        // Built when the panel is first shown.
        Loader {
            id: body
            width: parent.width
            active: false

            sourceComponent: Column {
                readonly property alias field: field
                readonly property alias history: history
                readonly property alias lines: lines

                spacing: panel.spacing

                Flickable {
                    id: history
                    objectName: "chatHistory"
                    width: parent.width
                    // The sheet keeps the height that the screen gives it; the history takes what the field leaves.
                    height: Math.max(Theme.touch, root.panelHeight - panel.contentTop - Theme.margin - sendRow.height
                                     - panel.spacing)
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

                    Label {
                        // On the view itself, which stays put, rather than on the content that scrolls.
                        parent: history
                        anchors.centerIn: parent
                        visible: chat.lines.length === 0
                        key: "No messages yet"
                        size: Theme.body
                        color: Theme.softInk
                    }
                }

                Row {
                    id: sendRow
                    spacing: Theme.gap

                    Field {
                        id: field
                        objectName: "chatField"
                        width: history.width - Theme.gap - send.width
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
    }
}
