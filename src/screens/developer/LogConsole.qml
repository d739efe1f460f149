import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// The list of log records with its tool bar. It ends above the place where toasts appear.
Item {
    id: logConsole

    required property LogManager manager
    required property LogProcessor processor
    required property LogFinder finder

    signal toolsRequested

    anchors.fill: parent

    UiPositioner { id: positioner }
    UIState { logScroller: logList }
    GameLogLinkOpener { id: serverPage }

    MouseArea {
        id: sheet
        objectName: "logConsole"
        width: parent.width
        height: 1490

        // A sheet hanging from the top edge, rounded and lipped where it ends over the screen.
        Surface {
            y: -radius
            width: parent.width
            height: parent.height + radius + Theme.lip + 6
            radius: Theme.windowRadius
            tone: Theme.night
        }

        Column {
            id: header
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap / 2

            Row {
                component Tool: IconButton { size: 100 }

                Tool { objectName: "logFilters"; key: "Types"; icon: positioner.selectorShown ? "up" : "down"; onClicked: positioner.ShowHideLogSelectorHolder() }
                Tool { objectName: "logSearch"; key: "Search"; icon: "search"; onClicked: logConsole.manager.ShowLogSearchMenu() }
                Tool { objectName: "logServerPage"; key: "Log server"; icon: "globe"; onClicked: serverPage.Open() }
                Tool { objectName: "testTools"; key: "Test tools"; icon: "wrench"; onClicked: logConsole.toolsRequested() }
            }

            LogTypeButtons {
                width: parent.width
                visible: positioner.selectorShown
                manager: logConsole.manager
            }

            Row {
                visible: logConsole.finder.menuShown
                spacing: Theme.gap

                Field {
                    id: query
                    objectName: "logQuery"
                    width: header.width - find.width - Theme.gap
                    icon: "search"
                    onAccepted: logConsole.finder.SearchLog(text)
                }

                Button {
                    id: find
                    objectName: "logFind"
                    height: query.height
                    text: "Find"
                    tone: Theme.green
                    onClicked: query.accepted()
                }
            }
        }

        ScrollList {
            id: logList
            objectName: "logList"
            anchors { left: header.left; right: header.right; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }
            spacing: 15
            dark: true
            emptyKey: "No logs found"
            loading: !logConsole.manager.records.isReadyToShowLog
            model: logConsole.manager.records
            delegate: LogRow {
                processor: logConsole.processor
                onClicked: logConsole.manager.ShowDetailLog(index)
            }

            onHeightChanged: model.UpdateMaxPreviews(height, Theme.touch + spacing)
        }
    }

    LogDetail {
        visible: logConsole.manager.detailShown
        manager: logConsole.manager
        text: logConsole.processor.detailText
    }
}
