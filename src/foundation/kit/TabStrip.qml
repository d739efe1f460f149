import QtQuick
import Pexaro.Foundation

// A row of tabs, one per key. A tapped tab looks pressed at once; change the state behind it in `onPicked`, and
// `currentIndex` brings the look back to that state. Tab i is named <objectName>_<i>.
Well {
    id: strip

    property var keys: []
    property int currentIndex
    property color tone: Theme.orange

    signal picked(int index)

    implicitWidth: 900
    implicitHeight: Theme.touch
    onCurrentIndexChanged: pages.SetButtonImage(currentIndex)
    Component.onCompleted: pages.SetButtonImage(currentIndex)

    PageHandler {
        id: pages
    }

    Surface {
        x: 8 + pages.pressedIndex * width
        y: 8
        width: (strip.width - 16) / strip.keys.length
        height: strip.height - 10
        visible: pages.pressedIndex >= 0
        radius: Theme.radius - 6
        tone: strip.tone
    }

    Repeater {
        model: strip.keys

        Tappable {
            id: tab

            required property int index
            required property string modelData

            objectName: strip.objectName + "_" + index
            x: 8 + index * width
            width: (strip.width - 16) / strip.keys.length
            height: strip.height
            text: label.text
            Accessible.role: Accessible.PageTab
            Accessible.checked: page.pressed
            onClicked: pages.OnClick(index)

            PageButton {
                id: page
                onButtonClickedAction: strip.picked(tab.index)
            }

            Label {
                id: label
                anchors.fill: parent
                anchors.margins: 14
                anchors.bottomMargin: 20
                key: tab.modelData
                color: strip.dark || page.pressed ? Theme.white : Theme.softInk
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
