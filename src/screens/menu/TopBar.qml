import QtQuick
import Pexaro.Foundation
import Pexaro.Economy
import Pexaro.Screens

// Who is playing and what they own, with the ways to the profile, the shop and the settings.
Item {
    id: bar

    required property WindowsManager windows
    readonly property alias settingsButton: settingsButton
    readonly property alias coins: coins
    readonly property alias gems: gems

    signal profileClicked
    signal settingsClicked

    width: parent.width
    height: 190

    LevelUIUpdater {
        id: own
    }

    ProfileButton {
        x: 12
        y: 16
        width: 430
        onClicked: bar.profileClicked()
    }

    Badge {
        objectName: "playerLevel"
        x: 112
        y: 120
        visible: own.level > 0
        color: Theme.purple
        text: own.level
    }

    ProgressBar {
        objectName: "levelProgress"
        x: 190
        y: 140
        width: 200
        height: 30
        visible: own.level > 0
        value: own.progress
    }

    Row {
        x: 426
        anchors.verticalCenter: settingsButton.verticalCenter
        spacing: 8

        BalancePill {
            id: coins
            width: 270
            currency: "coin"
            plus: true
            onClicked: bar.windows.OnGetMoreCoinsShop()
        }

        BalancePill {
            id: gems
            width: 236
            currency: "gem"
            plus: true
            onClicked: bar.windows.OnGetMoreGemsShop()
        }
    }

    IconButton {
        id: settingsButton
        objectName: "settingsButton"
        x: bar.width - width - 8
        y: 26
        size: 100
        icon: "gear"
        key: "Settings"
        tone: Theme.purple
        onClicked: bar.settingsClicked()
    }
}
