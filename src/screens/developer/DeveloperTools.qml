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
        x: logManager.menuShown ? parent.width - width - Theme.gap : -30
        y: logManager.menuShown ? Theme.gap : 330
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
