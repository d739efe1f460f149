import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// What another player has just said, beside their seat.
Item {
    id: bubble

    property string text
    property int turnIndex

    objectName: "chatBubble_" + turnIndex
    width: Math.min(560, said.implicitWidth + 2 * Theme.gap)
    height: said.implicitHeight + Theme.gap
    z: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    ChatTextEffect {
        chatActiveTime: 3
    }

    Card {
        anchors.fill: parent
        radius: Theme.windowRadius
    }

    Label {
        id: said
        objectName: "chatBubbleText"
        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        size: Theme.body
        text: bubble.text
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
