/*
 * Keeps an online match going across lost connections: it listens to the socket, the match and the
 * internet tester, and decides from their signals whether the reconnecting panel shows, whether
 * the stored room is rejoined and whether an alert asks the player. The signals that call for a
 * rejoin meet in ReconnectToRoom, which works from the name in StoredRoom, so room updates and
 * successful reconnections keep that name current. Changes of the panel go through ShowPanel.
 * _dialogShown marks an open alert as this handler's own.
 */
#include "online/resume/ReconnectionHandler.h"

#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "online/ProfileInfoHolder.h"
#include "online/resume/StoredRoom.h"
#include "online/socket/SocketHandler.h"
#include "services/login/Login.h"

namespace Networking {
namespace {

// A finished match does not count, even while its scene is still open, so a connection lost after
// the end raises no alert.
bool IsOnlineMatchRunning() {
    return CurrentGame::IsThisOnlineMode() && CurrentGame::IsThisGameScene() && !GameManager::GameOver();
}

} // namespace

void ReconnectionHandler::OnStart() {
    ListenToSocket();
    // Being inside a room makes the condition false, so joining hides the panel. Leaving shows it
    // only in a running match, and not while a scene is loading.
    connect(MultiplayerStatus::Events(), &MultiplayerStatus::OnInsideRoom, this,
            [this](bool inRoom) { ShowPanel(!inRoom && IsOnlineMatchRunning() && !SceneLoader::IsLoading()); });
    connect(GameManager::Events(), &GameManager::onInteractedWithPawn, this, [this] {
        if (!GameManager::LoggedInToGameplayServer() && CurrentGame::IsThisOnlineMode())
            ShowPanel(true);
    });
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &ReconnectionHandler::DisableReconnectingPanel);

    const InternetConnectionTester* network = InternetConnectionTester::Events();
    connect(network, &InternetConnectionTester::onInternetAvailable, this,
            &ReconnectionHandler::HandleInternetAvailable);
    connect(network, &InternetConnectionTester::onInternetNotAvailable, this, [this] {
        Log::Info("internet not available");
        ShowNoConnectionDialog();
    });
    // The signals above tell of changes from here on; this call covers a connection that was
    // already missing when the scene started.
    ShowNoConnectionDialog();
}

void ReconnectionHandler::ListenToSocket() {
    SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(socket, &SocketHandler::OnRoomUpdateEvent, this, &ReconnectionHandler::OnRoomUpdate);
    connect(socket, &SocketHandler::rejoinRequested, this, &ReconnectionHandler::ReconnectToRoom);
    connect(socket, &SocketHandler::onDuplicateLogin, this, &ReconnectionHandler::HandleDuplicateLogin);
    // Leaving marks the player out of the room, which would call for the wait again: there is no room to wait for.
    connect(socket, &SocketHandler::roomNotFoundEvent, this, [this, socket] {
        // LeaveRoom also clears the stored room, so the next login finds no name to rejoin.
        socket->LeaveRoom();
        DisableReconnectingPanel();
    });
    connect(socket, &SocketHandler::OnLogInEvent, this, [this] {
        if (CurrentGame::IsThisGameScene())
            ReconnectToRoom();
    });
    connect(socket, &SocketHandler::previousRoomFoundEvent, this, [this](const ReconnectInfo& record) {
        if (record.room && record.room->roomPlayers.contains(ProfileInfoHolder::GetPlayerId()))
            ReconnectToRoom();
    });
    connect(socket, &SocketHandler::reconnectionSuccessEvent, this, [this](const GameData& snapshot) {
        if (snapshot.room) {
            Log::Info("setting previous room name to : " + snapshot.room->roomName);
            StoredRoom::SaveName(snapshot.room->roomName);
        }
        UpdateReconnectPanel();
    });
}

void ReconnectionHandler::ReconnectToRoom() {
    const QString roomName = StoredRoom::Name();
    if (!CurrentGame::IsThisOnlineMode() || roomName.isEmpty() || !SocketHandler::GetInstance())
        return;
    // JoinRoom fills these settings, and Lobby does so for an unfinished game it takes over.
    // Without them the stored name belongs to no match known here, so it is forgotten.
    if (!MultiplayerStatus::RoomSettings) {
        Log::Info("room not found so clearing previous room name ");
        StoredRoom::Clear();
        return;
    }
    // A public match is requested without a room name, so the settings may still lack the one the
    // server gave.
    MultiplayerStatus::RoomSettings->roomName = roomName;
    SocketHandler::GetInstance()->ReconnectToRoom(roomName);
}

void ReconnectionHandler::OnRoomUpdate(const RoomInfo& room) {
    StoredRoom::SaveName(room.roomName);
    const QString ownId = ProfileInfoHolder::GetPlayerId();
    // Listed in roomPlayers but absent from players means the seat is still held while the player
    // is not present. With roomPlayers A and B, players B and the own id A, the room is rejoined;
    // an id in neither list asks for nothing.
    if (room.roomPlayers.contains(ownId) && !room.players.contains(ownId)) {
        Log::Info("this player is not found in the players list");
        ReconnectToRoom();
    }
}

void ReconnectionHandler::UpdateReconnectPanel() {
    ShowPanel(!GameManager::LoggedInToGameplayServer() && IsOnlineMatchRunning());
}

void ReconnectionHandler::ShowPanel(bool shown) {
    if (std::exchange(_panelShown, shown) != shown)
        emit reconnectingChanged();
}

void ReconnectionHandler::ShowNoConnectionDialog() {
    if (InternetConnectionTester::IsInternetConnectionAvailable() || !IsOnlineMatchRunning())
        return;
    // Retry only looks again after the wait: if the connection is still missing then, the alert
    // opens once more.
    const auto retry = [this] {
        _dialogShown = false;
        GameWait::Wait(
            this, "ShowNoConnectionDialog", [this] { ShowNoConnectionDialog(); }, 5);
    };
    const auto exit = [this] {
        // The answer has closed the alert. A flag left set would let HandleInternetAvailable close
        // some other dialog later.
        _dialogShown = false;
        TweenPanelManager::Instance()->ClosePreviousWindow();
        SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
        if (SocketHandler* socket = SocketHandler::GetInstance())
            socket->LeaveRoom();
    };
    _dialogShown = true;
    DialougeManager::ShowAlertDialog("Connection Lost", "Connection to server lost . Do you want to reconnect ?", true,
                                     true, {this, exit}, {this, retry}, false, "Retry", "Exit");
}

void ReconnectionHandler::HandleInternetAvailable() {
    Log::Info("internet available");
    // Drops the second look that Retry may have scheduled.
    GameWait::CancleWait(this, "ShowNoConnectionDialog");
    if (std::exchange(_dialogShown, false)) // Any other alert still needs its answer.
        DialougeManager::CloseDialog();
}

void ReconnectionHandler::HandleDuplicateLogin() {
    Log::Info("should leave room");
    // The logout happens at once, while the preferences, the stored room among them, go only when
    // the player answers the alert.
    KelvoPlugins::Login::Logout();
    const auto startOver = [] {
        Preferences::DeleteAll();
        SceneLoader::Instance()->LoadScene(Constant::LOGIN_SCENE);
    };
    DialougeManager::ShowAlertDialog("Disconnected", "Another device login detected", true, false, {},
                                     {this, startOver});
}

} // namespace Networking
