import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Leads to the daily reward. While something can be collected it has a mark, and wiggles when that appears.
Tappable {
    id: button

    required property DailyRewardUIController controller

    objectName: "dailyButton"
    width: 150
    height: 150
    text: Localization.text("Daily reward")
    onClicked: controller.Open()

    Picture {
        anchors.fill: parent
        anchors.margins: button.containsPress ? 8 : 0
        art: "shop/daily-calendar"

        SequentialAnimation on rotation {
            running: button.controller.marked
            loops: 4
            alwaysRunToEnd: true

            NumberAnimation { to: -9; duration: 90 }
            NumberAnimation { to: 9; duration: 180 }
            NumberAnimation { to: 0; duration: 90 }
        }
    }

    Badge {
        objectName: "dailyMark"
        x: button.width - width
        visible: button.controller.marked
    }
}
