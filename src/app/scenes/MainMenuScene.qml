import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Screens

// Scene 2: the main menu. From back to front: the pages, the two bars, the set-up screens, the windows.
Item {
    id: menu

    readonly property bool adventureWindow: ui.currentMainWindowType === EWindowType.AdventureWindow

    PlayerDetailsManager {}

    MainMenuReferenceManager {}

    CharacterStore {}

    UIManager {
        id: ui
        utilityCanvas: utilityCanvas
        footerTab: footer.tabs
        mainMenuAnimatonManager: animations
        cloudsObject: clouds
    }

    WindowsManager {
        id: windows
        utilityCanvas: utilityCanvas
        footerTab: footer.tabs
        loadingPanel: loadingPanel
        clouds: clouds
    }

    MainMenuAnimatonManager {
        id: animations
        topPanel: topBar
        footerPanel: footer
    }

    GameSwitchManager {
        id: gameSwitch
        modeSwitchPanel: switchPanel
    }

    ScreenBackground {
        dark: footer.tabs.darkTheme || (menu.adventureWindow && !friendsPage.isOpen)
    }

    NightClouds {
        id: clouds
        visible: false
        opacity: adventureGroup.opacity
    }

    ClassicGroup {
        id: classicGroup
        gameSwitch: gameSwitch
        animations: animations
        adventureEnabled: !ui.windowButtonsLocked
        waitingForNetwork: online.waitingForNetwork
        animator.onOpenComplete: ui.ClassicOpenComplete()
        onAdventureClicked: ui.SwitchToAdventure()
    }

    AdventureGroup {
        id: adventureGroup
        animations: animations
        classicEnabled: !ui.windowButtonsLocked
        animator.onOpenComplete: ui.AdventureOpenComplete()
        buttons.onSwitchClassic: ui.SwitchToClassic()
    }

    TabPage {
        id: rankingsPage
        objectName: "rankingsPage"
        titleKey: "Rankings"

        RankingsView {
            shown: rankingsPage.isOpen
        }
    }

    TabPage {
        id: friendsPage
        objectName: "friendsPage"
        titleKey: "Friends"

        FriendsView {
            id: friendsView
            lister.onLoadingStarted: (text, seconds) => windows.EnableLoadingPanel(text, seconds)
            lister.onLoadingEnded: windows.DisableLoadingPanel(false, "")
            onAddFriendsClicked: addFriends.openPage()
        }
    }

    TabPage {
        id: shopPage
        objectName: "shopPage"
        titleKey: "Shop"

        ShopView {
            shown: shopPage.animator.shown
        }
    }

    TabPage {
        id: inventoryPage
        objectName: "inventoryPage"
        titleKey: "Inventory"

        InventoryView {
            preview: itemPreview.preview
            shown: inventoryPage.animator.shown
        }
    }

    Item {
        anchors.fill: parent

        UtilityCanvas {
            id: utilityCanvas
            settingsPawnGroup: topBar.settingsButton
            footerSection: footer
            rayCastBlocker: blocker
        }

        TopBar {
            id: topBar
            y: -animations.openPoint
            windows: windows
            onProfileClicked: profilePanel.open()
            onSettingsClicked: {
                windows.OnSettingsPressed();
                settingsPanel.open();
            }

            DailyRewardButton {
                id: daily
                x: 12
                y: 196
                visible: classicGroup.isOpen || adventureGroup.isOpen
                controller: dailyPanel.controller
            }

            IconButton {
                objectName: "connectButton"
                x: parent.width - width - 8
                y: 166
                visible: !GameManager.loggedInToGameplayServer
                size: 100
                icon: "wifi-off"
                key: "Connect"
                tone: Theme.red
                onClicked: ui.OnConnectPressed()
            }
        }

        Footer {
            id: footer
            y: parent.height - height + animations.openPoint
            shopNotified: ui.shopNotification
            friendRequests: friendsView.pendingRequests
            tabs.topPanel: topBar
            tabs.tabPages: [rankingsPage.animator, friendsPage.animator, classicGroup.animator, shopPage.animator, inventoryPage.animator]
        }
    }

    // Room for a developer's console button at the left edge: under the daily reward's button, or in its place on
    // the pages that have none, beside their title.
    Item {
        x: -30
        y: daily.visible ? daily.y + daily.height + 14 : 166
        width: Theme.touch
        height: Theme.touch

        ConsoleButtonRoom {}
    }

    MouseArea {
        id: blocker
        anchors.fill: parent
        visible: false
    }

    ComputerSetup {
        onDismissed: windows.OnCloseBtnVsComp()
    }

    LocalSetup {
        onDismissed: windows.OnCloseBtnLocal()
    }

    AdventureComputerSetup {}

    AdventureLocalSetup {}

    PrivateRooms {
        id: privateRooms
        rematch: online.rematch
        onDismissed: windows.OnCloseBtnFriends()
    }

    AdventureRooms {}

    OnlineMenu {
        id: online
        friendsWaitForNetwork: privateRooms.waitingForNetwork
        windows: windows
        classicButtons: classicGroup.buttons
        adventureButtons: adventureGroup.buttons
    }

    ResumeDialog {}

    ItemPreview {
        id: itemPreview
    }

    FundsAlert {}

    DailyRewardPanel {
        id: dailyPanel
    }

    SettingsPanel {
        id: settingsPanel
        playerId: windows.playerId
        onDismissed: clouds.visible = menu.adventureWindow
    }

    AddFriendsDialog {
        id: addFriends
    }

    ProfileCardLayer {}

    ProfilePanel {
        id: profilePanel
        links.onLoadingStarted: (text, seconds) => windows.EnableLoadingPanel(text, seconds)
        links.onLoadingEnded: windows.DisableLoadingPanel(false, "")
        links.onLoadingFailed: text => windows.DisableLoadingPanel(true, text)
    }

    RewardPopup {
        coinTarget: topBar.coins
        gemTarget: topBar.gems
    }

    WaitScreen {
        objectName: "switchPanel"
        visible: false
        key: switchPanel.text

        SwitchModePanel {
            id: switchPanel
        }
    }

    WaitScreen {
        id: loadingPanel
        objectName: "loadingPanel"
        visible: false
        key: "Loading"
    }

    // Over the loading screen, which the way back from the finished match may still show.
    WaitScreen {
        objectName: "rematchPanel"
        visible: online.rematch.pending
        key: "Preparing the rematch"
    }

    InviteDialog {}

    DialogLayer {}
}
