import QtQuick
import Pexaro.Foundation
import Pexaro.Online
import Pexaro.Match
import Pexaro.Screens

// The main menu's part in online play: the public window, the search, and the ways back into a room.
Item {
    id: online

    required property WindowsManager windows
    required property ModeButtonsManager classicButtons
    required property ModeButtonsManager adventureButtons
    property bool friendsWaitForNetwork
    readonly property alias matchmaker: search.matchmaker
    readonly property alias rematch: rematch
    // The classic window waits for the network to return.
    readonly property bool waitingForNetwork: setup.entry.trying || friendsWaitForNetwork

    anchors.fill: parent

    GamePlayServerLoginSystem {}
    Lobby {}
    LobbyReconnectionSystem {}
    ReconnectionHandler {}
    OnlinePlayerDataInitializer {}

    RematchHandler {
        id: rematch
        onOnlineWindowRequested: game => (game === EGameName.SnakeAdventure ? online.adventureButtons : online.classicButtons).InvokeOnline()
        onSearchRequested: search.matchmaker.OnMatchMakingStart()
    }

    Spinner {
        objectName: "waitingForNetwork"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 240
        visible: online.waitingForNetwork
    }

    OnlineSetup {
        id: setup
        matchmaker: search.matchmaker
        onDismissed: online.windows.OnCloseBtnOnline()
        onSearchRequested: search.matchmaker.OnMatchMakingStart()
    }

    AdventureOnlineSetup {
        id: adventure
        matchmaker: search.matchmaker
        onSearchRequested: search.matchmaker.OnMatchMakingStart()
    }

    MatchmakingPanel {
        id: search
        matchmaker.classicOnlineWindow: setup.animator
        matchmaker.adventureOnlineWindow: adventure.animator
    }
}
