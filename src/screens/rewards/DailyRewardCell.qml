import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// One day: ticked once it is collected, and pointed at while it can be.
Choice {
    id: cell

    required property DailyRewardUIItem modelData
    readonly property bool due: modelData.state === DailyRewardUIItem.Available

    objectName: "dailyDay_" + modelData.day
    height: 320
    text: Localization.text("Day") + " " + modelData.day
    selected: modelData.state === DailyRewardUIItem.Collected
    color: due ? Theme.lit(Theme.yellow) : selected ? Theme.highlight : Theme.white
    onClicked: modelData.OnItemClicked()

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        text: cell.text
    }

    ServerPicture {
        y: 72
        width: parent.width
        height: 160
        url: cell.modelData.imageUrl
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 238
        spacing: Theme.margin

        Repeater {
            model: cell.modelData.rewards

            Row {
                id: reward

                required property var modelData

                spacing: 10

                ServerPicture {
                    width: 60
                    height: 60
                    visible: url !== ""
                    url: reward.modelData.imageUrl
                }

                Label {
                    height: 60
                    size: Theme.large
                    text: reward.modelData.amount
                }
            }
        }
    }

    Picture {
        objectName: "dailyDue_" + cell.modelData.day
        x: parent.width - 100
        y: 180
        width: 130
        height: 130
        visible: cell.due
        art: "dice/hand"
    }
}
