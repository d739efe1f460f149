import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The seven days of the streak, the last across the whole width.
Dialog {
    id: panel

    readonly property alias controller: controller

    objectName: "dailyPanel"
    titleKey: "Daily reward"
    // Its messages (a day that cannot be collected yet, a claim that failed) show above the ribbon, not on it.
    frameOffset: 130
    dimsScreen: controller.backdrop

    DailyRewardUIController {
        id: controller
        animator: panel.animator
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: panel.isOpen && controller.days.length === 0 && (!controller.daysFailed || controller.fetching)
        tint: Theme.purple
    }

    LoadFailure {
        objectName: "dailyFailed"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: controller.days.length === 0 && controller.daysFailed && !controller.fetching
        onRetry: controller.Retry()
    }

    Flow {
        id: days
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: panel.animator.shown ? controller.days : []

            DailyRewardCell {
                width: modelData.day === 7 ? days.width : Math.floor((days.width - 2 * days.spacing) / 3)
            }
        }
    }
}
