import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// One of the footer's five buttons; the current one is wider and lit.
Tappable {
    id: tab

    property alias footerType: button.footerType
    property alias key: label.key
    property alias art: icon.art
    property alias notified: badge.visible
    // Shown in the badge while it is above zero.
    property int count
    readonly property alias button: button

    width: button.width
    height: parent.height
    enabled: button.interactable
    text: label.text
    Accessible.role: Accessible.PageTab
    onClicked: button.clicked()

    TabButton {
        id: button
        buttonIcon: iconHolder
        activePercentage: 0.28
        inActivePercentage: 0.18
    }

    Surface {
        x: 6
        y: -14
        width: tab.width - 12
        height: tab.height + 70
        visible: button.stretched
        radius: 44
        tone: Theme.purple
    }

    Item {
        id: iconHolder
        x: tab.width / 2
        y: 124

        // Drawn at its enlarged size, so that it is sharp then too.
        Picture {
            id: icon
            x: -width / 2
            y: -height
            width: 156
            height: 156
            scale: 1 / 1.5
            transformOrigin: Item.Bottom
        }
    }

    Label {
        id: label
        x: 10
        y: 124
        width: tab.width - 20
        height: 54
        size: button.stretched ? Theme.body : Theme.small
        color: Theme.white
        opacity: button.stretched ? 1 : 0.8
        horizontalAlignment: Text.AlignHCenter
    }

    Badge {
        id: badge
        objectName: tab.objectName + "Badge"
        x: tab.width / 2 + 34
        y: 14
        visible: tab.count > 0
        text: tab.count > 0 ? tab.count : ""
    }
}
