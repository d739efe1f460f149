import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// The console's filters and its two switches.
Column {
    id: panel

    required property LogManager manager

    spacing: Theme.gap / 2

    component TypeButton: Button {
        readonly property alias action: action
        readonly property bool focused: panel.manager.clickedButton === objectName

        objectName: "logType" + text
        width: (panel.width - 2 * Theme.gap) / 3
        height: Theme.touch
        size: Theme.body
        tone: focused ? Theme.green : Theme.purple
        scale: focused ? 1.05 : 1

        LogButtonClick { id: action }
    }

    Grid {
        id: typeButtons
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap / 2
    }

    LogButtonsInstantiator {
        logSelectorHolder: typeButtons
        logButtons: [
            Component { TypeButton { text: "All"; onClicked: action.ShowAllLogs() } },
            Component { TypeButton { text: "Log"; onClicked: action.ShowNormalLogs() } },
            Component { TypeButton { text: "Warning"; onClicked: action.ShowWarningLogs() } },
            Component { TypeButton { text: "Error"; onClicked: action.ShowErrorLogs() } },
            Component { TypeButton { text: "Exception"; onClicked: action.ShowExceptionLogs() } },
            Component { TypeButton { text: "Assert"; onClicked: action.ShowAssertLog() } },
            Component { TypeButton { text: "Custom"; onClicked: action.ShowNewLogTypeA() } },
            Component { TypeButton { text: "Refresh"; onClicked: action.ForceShowLogs() } },
            Component { TypeButton { text: "Clear"; tone: Theme.red; onClicked: action.ClearAllLogs() } }
        ]
    }

    SettingRow {
        width: parent.width
        icon: "eye"
        key: "Capture log lines"

        Toggle {
            objectName: "logCapture"
            key: "Capture log lines"
            checked: panel.manager.readsLog
            onClicked: panel.manager.ChangeToggleLogReadUnread(!checked)
        }
    }

    SettingRow {
        width: parent.width
        icon: "more"
        key: "Track every control under a tap"

        Toggle {
            objectName: "logMultiLevel"
            key: "Track every control under a tap"
            checked: panel.manager.detectsMultiLevelUi
            onClicked: panel.manager.ChangeToggleDetectMultiLevelUi(!checked)
        }
    }
}
