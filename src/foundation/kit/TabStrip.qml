import QtQuick
import Pexaro.Foundation

// A row of tabs, one per key. It only shows `currentIndex`: change the state behind it in `onPicked`.
// Tab i is named <objectName>_<i>.
Well {
    id: strip

    property var keys: []
    property int currentIndex
    property color tone: Theme.orange

    signal picked(int index)

    implicitWidth: 900
    implicitHeight: Theme.touch

    Surface {
        x: 8 + strip.currentIndex * width
        y: 8
        width: (strip.width - 16) / strip.keys.length
        height: strip.height - 10
        visible: strip.currentIndex >= 0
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
            onClicked: strip.picked(index)

            Label {
                id: label
                anchors.fill: parent
                anchors.margins: 14
                anchors.bottomMargin: 20
                key: tab.modelData
                color: strip.dark || tab.index === strip.currentIndex ? Theme.white : Theme.softInk
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
