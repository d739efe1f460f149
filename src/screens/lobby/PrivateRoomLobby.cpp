#include "screens/lobby/PrivateRoomLobby.h"

#include "board/saves/GameStateSaver.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/timing/GameWait.h"
#include "online/invites/FriendInviteSystem.h"
#include "online/rooms/GamePlayServerLoginSystem.h"
#include "online/rooms/Lobby.h"
#include "platform/device/Device.h"
#include "screens/lobby/PrivateRoomInfoHolder.h"
#include "screens/menu/UIManager.h"

#include <QScopedValueRollback>

namespace Networking {

namespace {

/// The code shows a moment after the room has come.
constexpr double roomCodeDelay = 0.2;

PlayerData& SetUp() {
    return *PlayerDetailsManager::PlayerData();
}

bool IsConnectedElseSaySo() {
    if (!GameManager::LoggedInToGameplayServer())
        DialougeManager::ShowAlertDialog("Error", Constant::NO_INTERNET_MESSAGE, true, false);
    return GameManager::LoggedInToGameplayServer();
}

} // namespace

void PrivateRoomLobby::OnStart() {
    const SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(FindComponent<Lobby>(), &Lobby::PrivateRoomUpdateEvent, this, &PrivateRoomLobby::OnRoomUpdate);
    connect(socket, &SocketHandler::gameStartEvent, this, &PrivateRoomLobby::OnGameStarting);
    connect(socket, &SocketHandler::successRoomEvent, this, &PrivateRoomLobby::OpenLobbyPanel);
    connect(socket, &SocketHandler::roomLeftEvent, this, &PrivateRoomLobby::OnRoomLeft);
}

namespace {

/// A friend who was to be invited to this room will not be.
void ForgetWaitingInvite() {
    if (FriendInviteSystem* invites = FriendInviteSystem::ExistingInstance())
        invites->ForgetWaitingInvite();
}

} // namespace

void PrivateRoomLobby::CreatePrivateRoom() {
    if (!MayEnter() || !IsConnectedElseSaySo()) {
        ForgetWaitingInvite();
        return;
    }
    SetUp().gameMode = EGameMode::Online;
    OpenCreateLobby();
    GamePlayServerLoginSystem::CreatePrivateRoom(SetUp().gameName);
}

void PrivateRoomLobby::JoinPrivateRoom() {
    const QString code = QString(_typedCode).remove(' '); // The lobby shows it in groups.
    if (MayEnter() && IsConnectedElseSaySo() && !code.isEmpty())
        SocketHandler::GetInstance()->SendRoomForValidation(code, SetUp().gameName);
}

void PrivateRoomLobby::JoinPrivateRoom(const QString& roomName) {
    if (!MayEnter()) {
        emit joinAnswered();
        return;
    }
    Log::Info("join room is : " + roomName);
    SocketHandler::GetInstance()->SendRoomForValidation(roomName, SetUp().gameName);
}

void PrivateRoomLobby::OpenLobbyPanel(EGameName gameName, const QString& roomName) {
    emit joinAnswered();
    if (!Serves(gameName))
        return;
    Log::Info(
        QStringLiteral("room validated , game name is : %1  and room name is  :%2").arg(EnumName(gameName), roomName));
    if (MultiplayerStatus::CurrentRoomInfo()) { // A link can arrive while the player waits in another room.
        const QScopedValueRollback leaving(_leaving, true);
        SocketHandler::GetInstance()->LeaveRoom();
    }
    ShowGame(gameName);
    SetUp().gameMode = EGameMode::Online;
    setProperty("typedCode", roomName);
    OpenCreateLobby();
    Join(roomName, gameName);
    OnRoomNamed(roomName);
}

void PrivateRoomLobby::OnRoomUpdate(const RoomInfo& record) {
    if (record.gameName != SetUp().gameName || !Serves(record.gameName))
        return;
    const auto room = std::make_shared<RoomInfo>(record);
    const int players = int(room->players.size());
    MultiplayerStatus::SetCurrentRoomInfo(room);
    MultiplayerStatus::TotalPlayers = players;
    MultiplayerStatus::MaxPlayerAllowed = room->gameName == EGameName::SnakeAdventure ? 2 : players;
    const int ownIndex = int(room->players.indexOf(MultiplayerStatus::PlayerID));
    if (ownIndex >= 0)
        _currentIndex = ownIndex;
    MultiplayerStatus::PlayerIndex = _currentIndex;

    const bool isHost = ownIndex == 0;
    const bool allHaveChosen = ShowChoices(*room);
    RedrawSeats(room->players, isHost);
    OnRoomNamed(room->roomName);
    ShowRoomCodeSoon(FormatRoomName(room->roomName));
    _canInvite = !_starting && players < SeatLimit();
    if (!_starting) {
        _canStart = isHost && players >= 2 && allHaveChosen;
        _waitingKey = isHost ? "Waiting for other players" : "Waiting for host to begin";
    }
    emit changed();
}

void PrivateRoomLobby::ProceedToRoom() {
    if (!_canStart)
        return;
    const int players = MultiplayerStatus::MaxPlayerAllowed = MultiplayerStatus::TotalPlayers;
    const EGameName game = SetUp().gameName;
    PlayerDetailsLoader::SavePlayerDetail(std::make_shared<PlayerData>(2, players, EGameMode::Online, game));
    SocketHandler::GetInstance()->StartPrivateGame();
    if (game != EGameName::SnakeAdventure)
        GameStateSaver::ClearSave(EGameMode::Online, game);
}

void PrivateRoomLobby::OpenCreateLobby() {
    ++_lobbyShown;
    _roomCode.clear();
    _waitingKey = "Waiting for other players";
    _canStart = _starting = _canInvite = false;
    _isLudo = SetUp().gameName == EGameName::Ludo;
    ClearChoices();
    RedrawSeats({}, false);
    emit changed();

    if (!friendsWindowAnimator->IsOpen()) // After a link from another tab, the way back must still end on Home.
        UIManager::instance()->OpenFooterTabForUI(EFooterTab::Home);
    TweenPanelManager::Instance()->CloseAllWindows();
    UIManager::instance()->DisableUtilityCanvas();
    friendsWindowAnimator->Close();
    roomLobbyAnimator->Open();
    Device::KeepScreenAwake(true);
}

QString PrivateRoomLobby::FormatRoomName(const QString& name) {
    // Groups of three, each followed by a blank, and the rest.
    QString spaced;
    spaced.reserve(name.size() + name.size() / 3);
    for (qsizetype group = 0; group < name.size(); group += 3) {
        spaced += QStringView(name).mid(group, 3);
        if (group + 3 <= name.size())
            spaced += ' ';
    }
    return spaced;
}

void PrivateRoomLobby::RedrawSeats(const QStringList& players, bool isHost) {
    const auto cards = GetComponentsInChildren<PrivateRoomInfoHolder>(roomLobbyAnimator->Item(), Inactive::Include);
    const qsizetype count = players.size();
    for (qsizetype card = 0; card < cards.size(); ++card) {
        if (card >= count) {
            cards[card]->Disable();
            continue;
        }
        const QString& id = players[((card - _currentIndex) % count + count) % count];
        cards[card]->FetchProfileWithId(id, isHost, id == MultiplayerStatus::PlayerID);
    }
}

void PrivateRoomLobby::OnGameStarting() {
    if (_invitableFriendListGenerator)
        _invitableFriendListGenerator->CloseInviteFriendsList();
    _canStart = _canInvite = false;
    _starting = true;
    _waitingKey = "Game is being started";
    emit changed();
}

void PrivateRoomLobby::LeaveRoom() {
    {
        const QScopedValueRollback leaving(_leaving, true);
        SocketHandler::GetInstance()->LeaveRoom();
    }
    CloseLobby();
}

void PrivateRoomLobby::OnRoomLeft() {
    // Out of the room by the server's word ("left", "forceLeave"), not by the player's own. A kick has its own way
    // back, which has closed the lobby by the next frame.
    if (_leaving || !IsOpen())
        return;
    Invoke(
        "CloseRemovedLobby",
        [this, shown = _lobbyShown] {
            if (shown == _lobbyShown && IsOpen() && !MultiplayerStatus::CurrentRoomInfo())
                CloseLobby();
        },
        0);
}

void PrivateRoomLobby::CloseLobby() {
    ++_lobbyShown;
    ForgetWaitingInvite();
    if (_invitableFriendListGenerator)
        _invitableFriendListGenerator->CloseInviteFriendsList();
    setProperty("typedCode", QString());
    Device::KeepScreenAwake(false);
    roomLobbyAnimator->Close();
    friendsWindowAnimator->Open();
}

void PrivateRoomLobby::ShowRoomCodeSoon(const QString& code) {
    const auto show = [this, code, shown = _lobbyShown] {
        if (shown != _lobbyShown || code == _roomCode) // Meanwhile the lobby has closed, or shows another room.
            return;
        _roomCode = code;
        emit changed();
    };
    GameWait::SimpleWait(this, show, roomCodeDelay);
}

void PrivateRoomLobby::CopyToClipBoard() {
    if (const auto room = MultiplayerStatus::CurrentRoomInfo()) {
        Device::CopyToClipboard(room->roomName);
        DialougeManager::ShowToastDialog("Room Code Copied");
    }
}

void PrivateRoomLobby::OpenInvitePanel() {
    if (!_canInvite)
        return;
    if (!_invitableFriendListGenerator) {
        _invitableFriendListGenerator = FindComponent<NewSystem::InviteSystem::InvitableFriendListGenerator>();
        Log::Info("need to implement invite system");
    }
    if (_invitableFriendListGenerator)
        _invitableFriendListGenerator->OpenInviteFriendList();
}

} // namespace Networking
