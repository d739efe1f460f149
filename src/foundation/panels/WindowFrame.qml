import QtQuick
import Pexaro.Foundation

// A sheet of paper under a title ribbon. Children are stacked in a column and give the sheet its height.
Card {
    id: frame

    property string titleKey
    // A literal title, in place of `titleKey`.
    property string title
    property color tone: Theme.purple
    property bool closable
    property string closeName
    property alias spacing: column.spacing
    readonly property bool titled: titleKey !== "" || title !== ""
    readonly property real contentTop: titled ? 130 : Theme.margin
    default property alias content: column.data

    signal closeClicked

    width: 940
    height: contentTop + column.height + Theme.margin
    radius: Theme.windowRadius
    color: Theme.paper
    edge: Theme.shaded(tone)
    border.width: 10
    border.color: Theme.lit(tone)

    // Taps on the paper stop here, and end any typing.
    MouseArea {
        anchors.fill: parent
        onPressed: frame.forceActiveFocus()
    }

    Column {
        id: column
        x: Theme.margin
        y: frame.contentTop
        width: frame.width - 2 * x
        spacing: Theme.gap
    }

    // The ribbon and the close button are made when the frame is first in the window.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            Surface {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -56
                width: frame.width - 280
                height: 150
                radius: 50
                visible: frame.titled
                tone: frame.tone

                KeepClearOfToasts {}

                Heading {
                    anchors.fill: parent
                    // Clear of the ribbon's round ends, so that a long title shrinks instead of touching them.
                    anchors.leftMargin: 44
                    anchors.rightMargin: 44
                    anchors.topMargin: 18
                    anchors.bottomMargin: 18
                    key: frame.titleKey
                    text: frame.title !== "" ? frame.title : translated
                    size: Theme.title
                }
            }

            IconButton {
                objectName: frame.closeName
                x: frame.width - width + 16
                y: -48
                visible: frame.closable
                size: 104
                round: true
                icon: "close"
                key: "Close"
                tone: Theme.red
                onClicked: frame.closeClicked()
            }
        }
    }
}
