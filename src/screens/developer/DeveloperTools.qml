import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// All that --developer adds: the log console, the tester tracker and the test tools, above every scene.
Item {
    width: Viewport.width
    height: Viewport.height
    z: 2000

    LogCatcher {}
    LogProcessor { id: logProcessor }
    LogFinder { id: logFinder }
    LogManager { id: logManager; finder: logFinder }
    LogTrackManager { id: tracker }
    TapListener {}
    DebugManager { id: logSwitch }
    SpeedDebug { id: speedDebug }
    ConsoleButtonDock { id: dock }

    Loader {
        id: testTools
        anchors.fill: parent
        active: false
        sourceComponent: TestToolsScreen {
            debugManager: logSwitch
            speed: speedDebug
            onDismissed: testTools.active = false
        }
    }

    LogConsole {
        visible: logManager.menuShown
        manager: logManager
        processor: logProcessor
        finder: logFinder
        onToolsRequested: {
            logManager.ShowHideLogMenu();
            testTools.active = true;
        }
    }

    IconButton {
        objectName: "consoleToggle"
        // Closed, it waits at the edge: where the scene in front leaves it room, else beside the start screens' logo.
        x: logManager.menuShown ? parent.width - width - Theme.gap
                                : dock.hasRoom ? dock.room.x + (dock.room.width - width) / 2 : -30
        y: logManager.menuShown ? Theme.gap : dock.hasRoom ? dock.room.y + (dock.room.height - height) / 2 : 330
        size: logManager.menuShown ? 100 : 70
        icon: logManager.menuShown ? "close" : "wrench"
        key: "Log console"
        tone: logManager.menuShown ? Theme.red : Theme.purple
        onClicked: logManager.ShowHideLogMenu()
    }

    TesterLogin {
        visible: tracker.needsLogin
    }
}
