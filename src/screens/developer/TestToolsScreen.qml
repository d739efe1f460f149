import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Board
import Pexaro.Online
import Pexaro.Screens

// The test tools. Their keys work only while this screen is open.
Item {
    id: screen

    required property DebugManager debugManager
    required property SpeedDebug speed

    signal dismissed

    component Tool: Button {
        width: (parent.parent.width - Theme.gap) / 2
        height: Theme.touch
        size: Theme.body
    }

    TestLogCreator { id: logs }
    TestMShorter {}
    TestBehaviour {}
    PluginTest { id: friends }
    ClearContentCache { id: cache }
    CrashReportTester { id: crashes; enabled: false }
    CrashTest { id: crashTest; button: crashToggle }
    SceneLoadTime { id: sceneLoad }
    LudoStarter {
        id: ludo
        onPublicLudoRoomRequested: players => {
            PublicRoomHandler.AssignMaxPlayers(players)
            PublicRoomHandler.JoinPublicRoom()
        }
    }
    DeveloperGems { id: gems }
    Test {}
    TestScript {}

    Scrim {}

    WindowFrame {
        anchors.centerIn: parent
        title: "Test tools"
        closable: true
        closeName: "testToolsClose"
        spacing: Theme.gap / 2
        onCloseClicked: screen.dismissed()

        SettingRow {
            width: parent.width
            icon: "edit"
            key: "Log"

            Toggle { objectName: "toolLog"; key: "Log"; checked: screen.debugManager.enableLog; onClicked: screen.debugManager.enableLog = !checked }
        }

        SettingRow {
            width: parent.width
            icon: "warning"
            key: "Throw test exceptions"

            Toggle {
                id: crashToggle
                objectName: "toolCrash"
                key: "Throw test exceptions"
                checked: crashes.enabled
                onClicked: {
                    crashes.enabled = !checked;
                    crashTest.OnButtonClicked();
                }
            }
        }

        SettingRow {
            width: parent.width
            icon: "speed"
            key: "Time scale"

            IconButton { objectName: "toolSlower"; key: "Slower"; icon: "minus"; size: 84; onClicked: screen.speed.DecreaseSpeed() }
            Label { objectName: "toolSpeed"; width: 80; height: Theme.touch; text: screen.speed.timeScale; horizontalAlignment: Text.AlignHCenter }
            IconButton { objectName: "toolFaster"; key: "Faster"; icon: "plus"; size: 84; onClicked: screen.speed.IncreaseSpeed() }
        }

        Paragraph {
            objectName: "toolSceneLoadTime"
            size: Theme.small
            color: Theme.softInk
            text: sceneLoad.loadTime
        }

        Grid {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap / 2

            Tool { objectName: "toolLogLine"; text: "Log a line"; onClicked: logs.CreateLog() }
            Tool { objectName: "toolLogWarning"; text: "Log a warning"; onClicked: logs.CreateWarning() }
            Tool { objectName: "toolLogAll"; text: "Log each type"; onClicked: logs.CreateAlllLogs() }
            Tool { objectName: "toolLogFlood"; text: "Log every frame"; onClicked: logs.CheckLog() }
            Tool { objectName: "toolFillFriends"; text: "Fill friend list"; onClicked: friends.FillUp() }
            Tool { objectName: "toolFindFriend"; text: "Time a search"; onClicked: friends.Find() }
            Tool { objectName: "toolClearCache"; text: "Clear bundles"; onClicked: cache.ClearCache() }
            Tool { objectName: "toolLudo"; text: "Ludo against one"; onClicked: ludo.StartLudoGame() }
            Tool { objectName: "toolOnlineLudo"; text: "Online Ludo for two"; onClicked: ludo.StartOnlineLudo() }
            Tool { objectName: "toolDownloads"; text: "Download test"; tone: Theme.green; onClicked: downloadTest.visible = true }
            Tool { objectName: "toolAddGems"; text: "Add a million gems"; enabled: gems.available; onClicked: gems.AddGems() }
            Tool { objectName: "toolResetGems"; text: "Spend all gems"; enabled: gems.available; onClicked: gems.ResetGems() }
        }

        Item {
            id: downloadTest
            width: parent.width
            height: 220
            visible: false

            TestInventoryItemCreator { id: descriptors }
            TestDownloadsManager { id: downloads; enabled: descriptors.finished }

            Picture {
                id: latest
                objectName: "downloadedPicture"
                anchors.fill: parent
                visible: String(source) !== ""
                source: downloads.testImage
            }

            Paragraph {
                height: parent.height
                visible: !latest.visible
                text: "No picture has arrived."
                color: Theme.softInk
            }
        }

        Paragraph {
            size: Theme.small
            color: Theme.softInk
            text: "Keys: W, L, E long records; S cut a text; T worker thread; A, 1 read the profile; Space rename it."
        }
    }
}
