import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// An amount of "coin" or "gem", given as `text`. With `plus` it is a button that leads to more.
Tappable {
    id: pill

    property string currency: "coin"
    property bool plus

    implicitWidth: plus ? 270 : 230
    implicitHeight: plus ? Theme.touch : 84
    acceptedButtons: plus ? Qt.LeftButton : Qt.NoButton
    Accessible.role: plus ? Accessible.Button : Accessible.StaticText

    Well {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: pill.width - x
        height: 68
        radius: 34
        dark: true

        Label {
            x: 58
            width: parent.width - x - (pill.plus ? 66 : 18)
            height: parent.height
            size: 36
            text: pill.text
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
        }

        RoundRect {
            x: parent.width - 62
            y: pill.containsPress ? 9 : 6
            width: 56
            height: 56
            radius: 28
            visible: pill.plus
            color: Theme.green

            Icon {
                anchors.centerIn: parent
                name: "plus"
                size: 38
            }
        }
    }

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        art: "currency/" + pill.currency
    }
}
