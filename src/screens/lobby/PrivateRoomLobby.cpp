/*
 * Carries a private room from the request to the start of the match. A new room is opened at once;
 * a typed code or a link goes to the server for validation, and its answer reaches OpenLobbyPanel,
 * which joins. From then on each record passes through OnRoomUpdate, which redraws seats, choices
 * and the start button. One open request at a time is kept in _request and repeated by CheckAgain
 * until it is answered. Two further fields guard against late events: _lobbyShown dates the
 * delayed calls, and _leaving marks the player's own departure.
 */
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
/// As long as the app waits for any answer of a server.
constexpr double answerTime = 10;
// One name for the wait, so that StopAwaiting cancels what Await or CheckAgain has scheduled.
const QString answerWait = QStringLiteral("CheckAgain");
const QString stillChecking = QStringLiteral("Still checking with the server");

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
    // A refusal is an answer too, which the screens tell.
    connect(socket, &SocketHandler::roomNotFoundEvent, this, &PrivateRoomLobby::StopAwaiting);
    connect(socket, &SocketHandler::OnUserKickedEvent, this, &PrivateRoomLobby::StopAwaiting);
}

// Holds a single request, and a later one takes its place. A typed code waits as Code with the
// code as subject; once validated, it waits as Room with the room's name until the first record.
void PrivateRoomLobby::Await(Request request, const QString& subject) {
    _request = request;
    _subject = subject;
    Invoke(
        answerWait, [this] { CheckAgain(); }, answerTime);
    emit changed();
}

void PrivateRoomLobby::StopAwaiting() {
    // Several signals end here, often with nothing awaited; then neither the timer nor the screen
    // is touched.
    if (_request == Request::None)
        return;
    _request = Request::None;
    CancelInvoke(answerWait);
    emit changed();
}

void PrivateRoomLobby::CheckAgain() {
    const Request request = _request;
    // Scheduled again before the connection is tested, so the early return below does not end the
    // retries.
    Invoke(
        answerWait, [this] { CheckAgain(); }, answerTime);
    if (request == Request::Code) {
        DialougeManager::ShowToastDialog(stillChecking);
    } else {
        // These requests have the lobby open, so its waiting line tells the player. Starting is
        // blocked until the next record sets _canStart anew.
        _waitingKey = stillChecking;
        _canStart = false;
        emit changed();
    }
    if (!GameManager::LoggedInToGameplayServer())
        return; // Asked again once connected.
    const EGameName game = SetUp().gameName;
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    switch (request) {
    case Request::Code:
        SocketHandler::GetInstance()->SendRoomForValidation(_subject, game);
        break;
    case Request::Room:
        // A room that was asked for again replaces the one whose answer went missing; the server never keeps both.
        if (_subject.isEmpty())
            GamePlayServerLoginSystem::CreatePrivateRoom(game);
        else
            Join(_subject, game);
        break;
    case Request::Kick:
        // A member who asks to join again is sent the room as it stands.
        if (room)
            Join(room->roomName, room->gameName);
        break;
    case Request::None:
        break;
    }
}

void PrivateRoomLobby::OnKick(const QString& playerId) {
    // The wait ends with a record that no longer lists this player, not merely with the next one.
    if (IsOpen())
        Await(Request::Kick, playerId);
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
        // Otherwise the friend could be invited to some later room that was opened for another
        // reason.
        ForgetWaitingInvite();
        return;
    }
    SetUp().gameMode = EGameMode::Online;
    // The lobby is opened and reset before the request goes out, so the record that answers it
    // finds a fresh lobby.
    OpenCreateLobby();
    GamePlayServerLoginSystem::CreatePrivateRoom(SetUp().gameName);
    // No subject is given: CheckAgain takes an empty one as a room to create and a name as a room
    // to join.
    Await(Request::Room);
}

void PrivateRoomLobby::JoinPrivateRoom() {
    const QString code = QString(_typedCode).remove(' '); // The lobby shows it in groups.
    // The silent tests come first, as MayEnter and the connection test may show a message. A
    // second press during a check does nothing.
    if (IsCheckingCode() || code.isEmpty() || !MayEnter() || !IsConnectedElseSaySo())
        return;
    SocketHandler::GetInstance()->SendRoomForValidation(code, SetUp().gameName);
    Await(Request::Code, code);
}

void PrivateRoomLobby::JoinPrivateRoom(const QString& roomName) {
    if (!MayEnter()) {
        // No request goes out, so no server answer will follow; the attempt is reported as over
        // here.
        emit joinAnswered();
        return;
    }
    Log::Info("join room is : " + roomName);
    SocketHandler::GetInstance()->SendRoomForValidation(roomName, SetUp().gameName);
}

void PrivateRoomLobby::OpenLobbyPanel(EGameName gameName, const QString& roomName) {
    emit joinAnswered();
    // Done before Serves is asked, so that a lobby stops waiting even when the code names a game
    // of another lobby.
    if (_request == Request::Code)
        StopAwaiting();
    if (!Serves(gameName))
        return;
    // A check answered twice, or a link to the room that the lobby shows or is joining.
    const auto shown = MultiplayerStatus::CurrentRoomInfo();
    // Before the first record there is no current room, so the name is compared with the one asked
    // for. While "ABC123" is being joined, a second answer for "ABC123" stops here and one for
    // "XYZ789" goes on.
    if (IsOpen() && (shown ? shown->roomName == roomName : _request == Request::Room && _subject == roomName))
        return;
    Log::Info(
        QStringLiteral("room validated , game name is : %1  and room name is  :%2").arg(EnumName(gameName), roomName));
    if (MultiplayerStatus::CurrentRoomInfo()) { // A link can arrive while the player waits in another room.
        // Marks the departure as the player's own for the length of the call, so that OnRoomLeft
        // does not treat it as a removal.
        const QScopedValueRollback leaving(_leaving, true);
        SocketHandler::GetInstance()->LeaveRoom();
    }
    // OpenCreateLobby reads the set-up game, for instance for _isLudo, so the game is switched
    // before it.
    ShowGame(gameName);
    SetUp().gameMode = EGameMode::Online;
    setProperty("typedCode", roomName);
    OpenCreateLobby();
    Join(roomName, gameName);
    Await(Request::Room, roomName);
    OnRoomNamed(roomName);
}

void PrivateRoomLobby::OnRoomUpdate(const RoomInfo& record) {
    // Every lobby hears each record, and only the one that serves the chosen game may go on to
    // write the shared status.
    if (record.gameName != SetUp().gameName || !Serves(record.gameName))
        return;
    // Each room that was asked for before may still come, and each is left.
    if (_leftUnanswered && !IsOpen() && _request == Request::None && !record.gameStarted &&
        record.players.contains(MultiplayerStatus::PlayerID)) {
        // Example: the player creates a room and goes back before the answer. LeaveRoom has set
        // _leftUnanswered, and when the record comes with the player in it, the room is left here
        // instead of being shown.
        Log::Info("left room " + record.roomName + " before it came");
        const QScopedValueRollback leaving(_leaving, true);
        SocketHandler::GetInstance()->LeaveRoom();
        return;
    }
    // While B is being kicked, a record of A and B keeps the wait and a record of A alone ends it.
    // A wait for a room ends with any record that gets this far.
    if (_request == Request::Room || (_request == Request::Kick && !record.players.contains(_subject)))
        StopAwaiting();
    // A copy of its own, because ShowChoices may change the room, as the colour lobby does when it
    // frees colours.
    const auto room = std::make_shared<RoomInfo>(record);
    const int players = int(room->players.size());
    MultiplayerStatus::SetCurrentRoomInfo(room);
    MultiplayerStatus::TotalPlayers = players;
    MultiplayerStatus::MaxPlayerAllowed = room->gameName == EGameName::SnakeAdventure ? 2 : players;
    const int ownIndex = int(room->players.indexOf(MultiplayerStatus::PlayerID));
    // A record without the own id keeps the last known place.
    if (ownIndex >= 0)
        _currentIndex = ownIndex;
    // Set before ShowChoices, which looks up the own colour by this index.
    MultiplayerStatus::PlayerIndex = _currentIndex;

    // The first player in the record is the host.
    const bool isHost = ownIndex == 0;
    const bool allHaveChosen = ShowChoices(*room);
    RedrawSeats(room->players, isHost);
    OnRoomNamed(room->roomName);
    ShowRoomCodeSoon(FormatRoomName(room->roomName));
    _canInvite = !_starting && players < SeatLimit();
    // Once the match is starting, a late record must not bring back the start button or replace
    // the starting text.
    if (!_starting) {
        _canStart = isHost && players >= 2 && allHaveChosen;
        _waitingKey = isHost ? "Waiting for other players" : "Waiting for host to begin";
    }
    emit changed();
}

void PrivateRoomLobby::ProceedToRoom() {
    if (!_canStart)
        return;
    // The match is sized to those present: with three in a room for four, both the maximum and the
    // saved set-up say 3.
    const int players = MultiplayerStatus::MaxPlayerAllowed = MultiplayerStatus::TotalPlayers;
    const EGameName game = SetUp().gameName;
    PlayerDetailsLoader::SavePlayerDetail(std::make_shared<PlayerData>(2, players, EGameMode::Online, game));
    SocketHandler::GetInstance()->StartPrivateGame();
    if (game != EGameName::SnakeAdventure)
        GameStateSaver::ClearSave(EGameMode::Online, game);
}

void PrivateRoomLobby::OpenCreateLobby() {
    // Makes delayed calls from an earlier showing recognise that they are out of date.
    ++_lobbyShown;
    _leftUnanswered = false; // The server takes the player out of any other room first.
    _roomCode.clear();
    _waitingKey = "Waiting for other players";
    _canStart = _starting = _canInvite = false;
    _isLudo = SetUp().gameName == EGameName::Ludo;
    ClearChoices();
    // An empty list disables every card, so nobody from the last room is seen while the new one is
    // awaited.
    RedrawSeats({}, false);
    emit changed();

    if (!friendsWindowAnimator->IsOpen()) // After a link from another tab, the way back must still end on Home.
        UIManager::instance()->OpenFooterTabForUI(EFooterTab::Home);
    // Comes before the lobby is opened, which would otherwise be among the windows to close.
    TweenPanelManager::Instance()->CloseAllWindows();
    UIManager::instance()->DisableUtilityCanvas();
    friendsWindowAnimator->Close();
    roomLobbyAnimator->Open();
    Device::KeepScreenAwake(true);
}

QString PrivateRoomLobby::FormatRoomName(const QString& name) {
    // Groups of three, each followed by a blank, and the rest.
    QString spaced;
    // Room for the name and one blank per full group: "ABCDEFG" becomes "ABC DEF G", 7 + 2
    // characters. "ABCDEF" keeps a blank at its end; JoinPrivateRoom removes blanks again.
    spaced.reserve(name.size() + name.size() / 3);
    for (qsizetype group = 0; group < name.size(); group += 3) {
        spaced += QStringView(name).mid(group, 3);
        if (group + 3 <= name.size())
            spaced += ' ';
    }
    return spaced;
}

void PrivateRoomLobby::RedrawSeats(const QStringList& players, bool isHost) {
    // Inactive cards are included, so that a seat can be filled again after it was empty. Every
    // record leads here, hence the unique connection: a kick would otherwise be reported several
    // times.
    const auto cards = GetComponentsInChildren<PrivateRoomInfoHolder>(roomLobbyAnimator->Item(), Inactive::Include);
    for (PrivateRoomInfoHolder* card : cards)
        connect(card, &PrivateRoomInfoHolder::kickSent, this, &PrivateRoomLobby::OnKick, Qt::UniqueConnection);
    const qsizetype count = players.size();
    for (qsizetype card = 0; card < cards.size(); ++card) {
        if (card >= count) {
            cards[card]->Disable();
            continue;
        }
        // In C++ the remainder keeps the sign of the left side, so count is added before the
        // second one. With three players and _currentIndex 1, card 0 gives -1, then 2. An empty
        // list does not get here, so count is above zero.
        const QString& id = players[((card - _currentIndex) % count + count) % count];
        cards[card]->FetchProfileWithId(id, isHost, id == MultiplayerStatus::PlayerID);
    }
}

void PrivateRoomLobby::OnGameStarting() {
    StopAwaiting();
    if (_invitableFriendListGenerator)
        _invitableFriendListGenerator->CloseInviteFriendsList();
    _canStart = _canInvite = false;
    // Stays set until the next OpenCreateLobby.
    _starting = true;
    _waitingKey = "Game is being started";
    emit changed();
}

void PrivateRoomLobby::LeaveRoom() {
    // Read before StopAwaiting, which resets the request.
    _leftUnanswered = _request == Request::Room;
    StopAwaiting();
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
    StopAwaiting();
    // Waits for the next frame and then closes only if it is still the same showing, still open
    // and still without a room.
    Invoke(
        "CloseRemovedLobby",
        [this, shown = _lobbyShown] {
            if (shown == _lobbyShown && IsOpen() && !MultiplayerStatus::CurrentRoomInfo())
                CloseLobby();
        },
        0);
}

void PrivateRoomLobby::CloseLobby() {
    // From here on, a room code that is still waiting to be shown finds another number and is
    // dropped.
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
    // Each record schedules this again; an unchanged code is then ignored without a redraw.
    GameWait::SimpleWait(this, show, roomCodeDelay);
}

void PrivateRoomLobby::CopyToClipBoard() {
    if (const auto room = MultiplayerStatus::CurrentRoomInfo()) {
        // The plain name is copied, without the blanks of the displayed code.
        Device::CopyToClipboard(room->roomName);
        DialougeManager::ShowToastDialog("Room Code Copied");
    }
}

void PrivateRoomLobby::OpenInvitePanel() {
    if (!_canInvite)
        return;
    // Looked up at the first use and kept, so that OnGameStarting and CloseLobby can close the
    // list.
    if (!_invitableFriendListGenerator) {
        _invitableFriendListGenerator = FindComponent<NewSystem::InviteSystem::InvitableFriendListGenerator>();
        Log::Info("need to implement invite system");
    }
    if (_invitableFriendListGenerator)
        _invitableFriendListGenerator->OpenInviteFriendList();
}

} // namespace Networking
